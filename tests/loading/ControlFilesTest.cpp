/*
 * Feeds the update's control files to their parsers: the manifest, the version check and the
 * loaded list. A malformed manifest or version check must end in a Failure, while a broken line of
 * the loaded list is passed over. The last test hands parsed lists to VersionUpgrade, which
 * decides from them whether a file has changed.
 */
#include "engine/core/Failure.h"
#include "engine/io/FileUtils.h"
#include "loading/VersionCheck.h"
#include "loading/VersionUpgrade.h"

namespace jade {
namespace {

using namespace testing;

const std::string digest(64, 'a');

std::string fields(std::string_view path) {
    return fmt::format(R"(version=2, size=30, path="{}", digest="{}")", path, digest);
}

TEST(ControlFiles, AManifestIsWrittenInItsThreeForms) {
    const std::string rows = fmt::format("\n_M[\"both\"] = {{{0}, image={{{1}}}}}"
                                         "\n_M[\"file\"] = {{{0}}}"
                                         "\n_M[\"门\"] = {{image={{{1}}}}}",
                                         fields("a/f"), fields("a/i"));
    std::string tight = rows;
    // Parsing must not depend on blanks, while text() puts them back, so the output is compared
    // with the spaced rows.
    std::erase(tight, ' ');
    const Manifest manifest = Manifest::parse("any header" + tight + "\r\n\n");
    // The last two values are not in the row's text: the name comes from the key and the flag from
    // the image part.
    EXPECT_EQ(manifest.find("门")->image, (FileRecord{2, 30, "a/i", digest, "门", true}));
    EXPECT_EQ(manifest.text().substr(manifest.text().find('\n')), rows);
}

TEST(ControlFiles, OneBadRowRefusesTheManifest) {
    std::vector<std::string> rows{"{}",
                                  "3",
                                  "{" + fields("a"),
                                  "{" + fields("a") + ", size=-1}",
                                  "{" + fields("a") + ", version=1.5}",
                                  "{" + fields("a") + ", digest='ab'}",
                                  "{" + fields("a") + ", version=-0}",
                                  "{" + fields("a") + "} 7"};
    // The last path would close the quotes of a _M['path']=version line in the loaded list.
    for (const auto* path : {"../a", "a/../../b", "/etc/a", "", "a/", "a\\\\b", "a\\0b", "a\\nb", "a']=9"}) {
        rows.push_back("{" + fields(path) + "}");
        rows.push_back("{image={" + fields(path) + "}}");
    }
    for (const std::string& row : rows)
        EXPECT_THAT([&] { Manifest::parse("header\n_M[\"k\"] = " + row); },
                    ThrowsMessage<Failure>(HasSubstr("line 2")))
            << row;
}

TEST(ControlFiles, AVersionCheckNeedsAKnownOutcomeAndAPlainVersion) {
    const auto install = [](std::string_view version) {
        return fmt::format("outcome='install', version='{}', size=7, digest='{}'", version, digest);
    };
    EXPECT_EQ(VersionCheck::parse(install("1.2")).package, (InstallerPackage{"1.2", 7, digest}));
    // The version becomes part of a file name, as in 1.2game.apk, so path separators and an empty
    // version are refused.
    for (const std::string& bad :
         {install("../../x"), install("/x"), install("a/b"), install(""), std::string(),
          std::string("outcome='run'"), std::string("outcome='install'")})
        EXPECT_THROW(VersionCheck::parse(bad), Failure) << bad;
}

TEST(ControlFiles, TheLoadedListOutlivesALineThatWasCutShort) {
    const Context context;
    // The last line has no line break, so its 1 could be the start of 12. It is dropped, and add()
    // must not append to it.
    FileUtils::create("list", "header\n_M['a']=3\nnoise\n_M['a']=2\n_M['b']=1");
    LoadedList::open("list").add({.version = 7, .path = "c"});
    EXPECT_THAT(FileUtils::read("list"), Optional(EndsWith("_M['a']=2\n_M['c']=7\n")));
    const LoadedList list = LoadedList::open("list");
    // Of two lines for one path the later one counts, even with a lower version.
    EXPECT_EQ(list.versionOf("a"), 2);
    EXPECT_EQ(list.versionOf("b"), std::nullopt);
    EXPECT_EQ(list.versionOf("c"), 7);
}

TEST(ControlFiles, TheChangeTestWeighsTheLocalRowAgainstTheList) {
    // The cases fit one rule: the higher of the local and the listed version speaks for the
    // device. If the list is level or ahead, its version alone is compared with 5, so a local size
    // of 99 does not matter when 5 is listed. If the local row is ahead, its version and size must
    // both match.
    const FileRecord remote{5, 100, "f"}, same = remote, older{4, 100}, newer{6, 100}, resized{5, 99};
    const struct {
        const FileRecord* local;
        int listed; ///< 0 for none.
        bool changed;
    } cases[] = {{nullptr, 0, true}, {nullptr, 5, false}, {nullptr, 4, true},  {&same, 0, false},
                 {&same, 4, false},  {&same, 6, true},    {&older, 0, true},   {&older, 5, false},
                 {&newer, 5, true},  {&resized, 0, true}, {&resized, 4, true}, {&resized, 5, false}};
    for (const auto& each : cases) {
        const auto list = LoadedList::parse(each.listed ? fmt::format("_M['f']={}\n", each.listed) : "");
        EXPECT_EQ(VersionUpgrade::isVersionChange(remote, each.local, list), each.changed) << &each - cases;
    }
}

} // namespace
} // namespace jade
