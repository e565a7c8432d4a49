#include "engine/io/Resources.h"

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
    EXPECT_EQ(resources.sprite("UI/page")->nativeSize(), Vec2(8, 4));
    EXPECT_EQ(resources.sprite("UI/page")->border, (Insets{1, 2, 3, 4}));
    const SheetPtr sheet = resources.sheet("UI/page");
    EXPECT_EQ(findSprite(sheet, "b")->nativeSize(), Vec2(4, 2));
    EXPECT_EQ(findSprite(sheet, "b")->pivot, Vec2(0, 1));
    EXPECT_EQ(findSprite(sheet, "a")->area, (Rect{{12, 4}, {16, 8}})) << "cut off at the picture's edge";
    EXPECT_FALSE(resources.sheet("plain"));
    EXPECT_FALSE(resources.texture("missing"));
}

TEST(Resources, FreesOnlyPicturesThatNothingRefersTo) {
    Resources resources(twoPictures());
    TexturePtr texture = resources.texture("plain");
    SpritePtr sprite = resources.sheet("UI/page")->front();
    EXPECT_THAT(resources.unloadUnused(), IsEmpty());
    sprite.reset();
    EXPECT_THAT(resources.unloadUnused(), ElementsAre("UI/page"));
    EXPECT_EQ(resources.texture("plain"), texture);
}

TEST(Resources, LaysFoldersOverEachOtherAndStaysInsideThem) {
    const files::TemporaryFolder root;
    for (const char* file :
         {"top/UI/a.xml", "under/UI/a.xml", "under/UI/bag/b.xml", "under/UI/c.png", "secret"})
        ASSERT_FALSE(files::replace(root.path() / file, file));
    Resources resources(std::make_shared<FolderSource>(std::vector{root.path() / "under"}));
    resources.overlay(root.path() / "top");

    EXPECT_EQ(resources.read("UI/a.xml"), "top/UI/a.xml");
    EXPECT_THAT(resources.list("UI", ".xml"), ElementsAre("UI/a", "UI/bag/b"));
    EXPECT_FALSE(resources.read("UI/../../secret"));
    EXPECT_FALSE(resources.read((root.path() / "secret").string()));
    EXPECT_THAT(resources.list("..", ""), IsEmpty());
}

} // namespace
} // namespace jade
