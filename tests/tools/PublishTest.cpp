/*
 * Publishes small in-memory packages to a test server and compares the manifest's rows and the
 * files in the server's folder with what clients should receive. Tests change the package map
 * between calls to publish, and each call builds on the release before it, so their order matters.
 * A refused release has to show as a Failure and leave the folder empty.
 */
#include "engine/core/Failure.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"
#include "support/UpdateServer.h"

namespace jade {
namespace {

using namespace testing;

class Publishing : public Test {
protected:
    Zip::Entries unpacked(const std::optional<FileRecord>& record) const {
        return Zip::unpack(files::read(server.site.fileOf(record.value())).value()).value();
    }
    std::int64_t versionOf(const std::string& key) const {
        return server.site.manifest().rows.at(key).file->version;
    }

    UpdateServer server;
    Context context;
    // A reference into server, which therefore has to be declared, and so built, before it.
    decltype(MemorySource::files)& package = server.package.files;
};

TEST_F(Publishing, SortsResourcesIntoPlainFilesBundlesAndImageBundles) {
    package = {{"excel/Item.table", "a = 1"},
               {"UI/Bag.xml", R"(<Node a="x"><Use src="UI/Slot"/></Node>)"},
               {"UI/Slot.xml", "<Node/>"},
               {"UI/Page.png", "p"},
               {"UI/Page.sprite", R"({"sprites":{}})"},
               {"UI/Frame.png", "f"},
               {"UI/Frame.sprite", "{}"},
               {"art/recipe.xml", "not for phones"}};
    server.publish();
    const auto rows = server.site.manifest().rows;
    ASSERT_THAT(rows, ElementsAre(Key("UI/Bag"), Key("UI/Frame"), Key("UI/Page"), Key("UI/Slot"),
                                  Key("android.ab"), Key("ios.ab"), Key("script/excel/Item.table")));
    EXPECT_EQ(files::read(server.folder() / "script/excel/Item.table_1.txt"), "a = 1");
    EXPECT_THAT(rows.at("UI/Bag").file->path, MatchesRegex("assets/_resources/ui/[0-9a-f]{32}"));
    // Frame's description names no sprites, so it travels with its picture in the image bundle;
    // Page's has a sprites member and sits in the file bundle without the picture.
    EXPECT_THAT(unpacked(rows.at("UI/Frame").image),
                ElementsAre(Key("UI/Frame.png"), Key("UI/Frame.sprite")));
    EXPECT_THAT(unpacked(rows.at("UI/Page").file), ElementsAre(Key("UI/Page.sprite")));
    EXPECT_EQ(
        Json::parse(unpacked(rows.at("ios.ab").file).at("dependencies.json")),
        Json(Json::Members{{rows.at("UI/Bag").file->path, Json::Items{rows.at("UI/Slot").file->path}}}));
}

TEST_F(Publishing, RaisesOnlyTheVersionsOfChangedFilesAndNeverReusesOne) {
    package = {{"a.wav", "1"}, {"b.wav", "1"}};
    server.publish();
    EXPECT_EQ(server.publish().changed, 0);

    package["a.wav"] = "2";
    EXPECT_EQ(server.publish().changed, 1);
    package.erase("a.wav");
    server.publish();
    package["a.wav"] = "3";
    // The count outlives the removal: a.wav goes through versions 1 and 2, is dropped, and returns
    // as 3, while the untouched b.wav stays at 1.
    server.publish();
    EXPECT_EQ(versionOf("a"), 3);
    EXPECT_EQ(versionOf("b"), 1);
}

TEST_F(Publishing, WritesNothingOfAReleaseThatClientsCouldNotUse) {
    // One is refused for its contents, the other for its name; the good a.wav beside them must not
    // be written either.
    for (const auto* name : {"broken.table", "it's.wav"}) {
        package = {{"a.wav", "1"}, {name, "{"}};
        EXPECT_THROW(server.publish(), Failure) << name;
    }
    EXPECT_THROW(server.site.publishInstaller("test", "../1", "package"), Failure);
    EXPECT_THROW(server.site.publishAnnouncement("../../x", "text"), Failure);
    EXPECT_TRUE(std::filesystem::is_empty(server.folder()));
}

} // namespace
} // namespace jade
