/*
 * Reads pictures, their descriptions and layered folders through a resource cache, fed from memory
 * or from temporary folders. Pictures are cut into sprites, freed once nothing refers to them, and
 * decoded again from the source after their pixels were dropped. Changing the source between two
 * reads is how a fresh read is told from a kept copy.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/io/FileSource.h"
#include "engine/io/Files.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::shared_ptr<FileSource> twoPictures() {
    auto source = std::make_shared<MemorySource>();
    source->files = {{"plain.png", Bitmap(4, 4).encodePng()},
                     {"UI/page.png", Bitmap(16, 8).encodePng()},
                     {"UI/page.sprite", R"({"density":2,"border":[1,2,3,4],"sprites":{
                          "b":{"rect":[8,0,8,4],"pivot":[0,1]},"a":{"rect":[12,4,100,100]}}})"}};
    return source;
}

TEST(Resources, CutsAPictureAsItsDescriptionSays) {
    Resources resources(twoPictures());
    // The density of 2 halves the size: 16 x 8 pixels become 8 x 4 units.
    EXPECT_EQ(resources.sprite("UI/page")->nativeSize(), Vec2(8, 4));
    EXPECT_EQ(resources.sprite("UI/page")->border, (Insets{1, 2, 3, 4}));
    const SheetPtr sheet = resources.sheet("UI/page");
    EXPECT_EQ(findSprite(sheet, "b")->nativeSize(), Vec2(4, 2));
    EXPECT_EQ(findSprite(sheet, "b")->pivot, Vec2(0, 1));
    // The description asks for 100 x 100 pixels from 12, 4, which would reach to 112, 104. The
    // area stays in pixels, not units.
    EXPECT_EQ(findSprite(sheet, "a")->area, (Rect{{12, 4}, {16, 8}})) << "cut off at the picture's edge";
    // There is no plain.sprite beside the picture, so it has no sheet.
    EXPECT_FALSE(resources.sheet("plain"));
    EXPECT_FALSE(resources.texture("missing"));
}

TEST(Resources, FreesOnlyPicturesThatNothingRefersTo) {
    Resources resources(twoPictures());
    TexturePtr texture = resources.texture("plain");
    // The sheet itself is a temporary here, so the one sprite that is kept has to hold the whole
    // page in memory.
    SpritePtr sprite = resources.sheet("UI/page")->front();
    EXPECT_THAT(resources.unloadUnused(), IsEmpty());
    sprite.reset();
    EXPECT_THAT(resources.unloadUnused(), ElementsAre("UI/page"));
    EXPECT_EQ(resources.texture("plain"), texture);
}

TEST(Resources, ReadsAPictureThatWasHandedOverAgainRatherThanKeepItsFile) {
    constexpr std::uint32_t red = 0xffff0000, green = 0xff00ff00;
    auto source = std::make_shared<MemorySource>();
    source->files["plain.png"] = Bitmap(2, 1, red).encodePng();
    Resources resources(source);
    const TexturePtr texture = resources.texture("plain");
    EXPECT_EQ(texture->pixels().at(1, 0), red);
    texture->dropPixels();
    source->files["plain.png"] = Bitmap(2, 1, green).encodePng();
    EXPECT_EQ(texture->pixels().at(1, 0), green) << "read anew, so its first file was not kept";

    const Context context;
    std::vector<std::string> errors;
    Log::instance().toStandardError = false;
    Log::instance().onLine.add([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    // First a picture of another size, then no file at all. In both cases the texture keeps its 2
    // x 1 size with the pixels of an empty bitmap, and one error is logged.
    for (const std::optional<std::string>& replaced :
         {std::optional(Bitmap(3, 1, red).encodePng()), std::optional<std::string>()}) {
        if (replaced)
            source->files["plain.png"] = *replaced;
        else
            source->files.erase("plain.png");
        texture->dropPixels();
        EXPECT_EQ(texture->pixels().pixels, Bitmap(2, 1).pixels) << "blank at the size it was handed out";
    }
    EXPECT_THAT(errors, ElementsAre("a 2 x 1 picture was replaced by one of 3 x 1",
                                    "a 2 x 1 picture can no longer be read"));
}

TEST(Resources, LaysFoldersOverEachOtherAndStaysInsideThem) {
    const files::TemporaryFolder root;
    // Each file holds its own path as its text, so what is read tells which layer it came from.
    for (const char* file :
         {"top/UI/a.xml", "under/UI/a.xml", "under/UI/bag/b.xml", "under/UI/c.png", "secret"})
        ASSERT_FALSE(files::replace(root.path() / file, file));
    Resources resources(std::make_shared<FolderSource>(std::vector{root.path() / "under"}));
    resources.overlay(root.path() / "top");

    // Both layers have UI/a.xml: the overlay wins, and the list names the file once, without its
    // extension.
    EXPECT_EQ(resources.read("UI/a.xml"), "top/UI/a.xml");
    EXPECT_THAT(resources.list("UI", ".xml"), ElementsAre("UI/a", "UI/bag/b"));
    EXPECT_FALSE(resources.read("UI/../../secret"));
    // Joining an absolute path to a folder with std::filesystem yields the absolute path itself,
    // so this needs refusing as much as the dots do.
    EXPECT_FALSE(resources.read((root.path() / "secret").string()));
    EXPECT_THAT(resources.list("..", ""), IsEmpty());
}

} // namespace
} // namespace jade
