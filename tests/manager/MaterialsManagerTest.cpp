/*
 * Checks when MaterialsManager fetches the textures of materials and when it lets them go. The
 * fixture gives every configured material a texture page, so fetches can succeed on a phone, where
 * they arrive later. Scene materials, role pictures and the loading screen are each followed from
 * request to release.
 */
#include "manager/MaterialsManager.h"

#include "engine/render/Material.h"
#include "engine/text/Fonts.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SkeletonGraphic.h"
#include "loading/PrefabConfig.h"
#include "support/ResourceTest.h"
#include "utils/AyncLoader.h"
#include "utils/Loader.h"

namespace jade {
namespace {

class Materials : public ResourceTest {
protected:
    Materials() {
        for (const auto& [path, row] : PrefabConfig::materials) addPage(row->mainTex, {"1", "idle/0"});
    }
};

// A phone draws a bitmap font only if it has a material.
TEST(ShippedMaterials, HaveTheirTexturesAndCoverEveryBitmapFont) {
    // This runs without the fixture, whose made-up pages would hide a texture that is not there.
    const Context context;
    for (const auto& [path, row] : PrefabConfig::materials)
        EXPECT_TRUE(Loader::material(path)->texture) << path;
    for (const std::string& font : Resources::instance().list("Fonts", ".png"))
        EXPECT_TRUE(PrefabConfig::materials.contains(font)) << font;
}

TEST_F(Materials, PhonesFetchTheScenesTexturesAtStartUpAndLeaveTheRest) {
    startPhone();
    const BitmapFont& font = Fonts::instance().bitmapFont("Fonts/hitnum");
    MaterialsManager::loadSceneMaterials();
    EXPECT_EQ(Loader::material("Fonts/hitnum")->texture, Loader::defalutTexture());
    EXPECT_FALSE(font.hasSheet());

    // Awaiting the scene rows is enough to complete the font; the login texture checked below
    // belongs to a row outside the scene and stays unloaded.
    for (const auto& [path, row] : PrefabConfig::materials)
        if (row->scene) await(row->mainTex);
    EXPECT_EQ(Loader::material("Fonts/hitnum")->texture, Loader::texture("Fonts/hitnum"));
    EXPECT_TRUE(font.hasSheet());
    EXPECT_FALSE(AyncLoader::isLoaded("denglu/DL3"));
}

TEST_F(Materials, ARolePictureIsHiddenUntilItIsThereAndIsFreedWithItsScreen) {
    startPhone();
    auto& picture = Node::create("role").addComponent<SkeletonGraphic>();
    // The second round proves that releasing the screen leaves nothing behind that would stop the
    // same pictures from loading again.
    for (int showing = 0; showing < 2; ++showing) {
        MaterialsManager::loadCreateRole("denglu/DL3_Material", picture);
        MaterialsManager::loadCreateRole("denglu/role/DL3_Material", picture);
        await("denglu/DL3");
        EXPECT_FALSE(picture.GetActive()) << "the earlier choice no longer counts";
        await("denglu/role/DL3");
        EXPECT_TRUE(picture.GetActive() && picture.isBound());

        // A material already loaded shows at once, without another wait.
        MaterialsManager::loadCreateRole("denglu/role/DL3_Material", picture);
        EXPECT_TRUE(picture.GetActive());
        MaterialsManager::destroyCreateRole();
        // The texture of the choice that was passed over is released too.
        EXPECT_FALSE(AyncLoader::isLoaded("denglu/DL3") || AyncLoader::isLoaded("denglu/role/DL3"));
    }
}

TEST_F(Materials, TheLoadingScreensArtComesFromThePackageAndIsReleased) {
    addPicture("login_bg");
    startPhone();
    Node& screen = Node::create("screen");
    auto& background = screen.createChild("RawImage").addComponent<RawImage>();
    screen.createChild("layer").addComponent<SkeletonGraphic>();
    MaterialsManager::loadLoadingImage(screen);
    // Weak pointers leave ownership with the screen and the manager, so surviving unloadUnused
    // means that one of those holds the art. No await is needed, since it comes from the package.
    const std::weak_ptr<Texture> backdrop = background.texture();
    const std::weak_ptr<Texture> layer = Loader::builtIn().texture("denglu/role/DL3");
    Loader::unloadUnused();
    EXPECT_FALSE(backdrop.expired() || layer.expired());
    MaterialsManager::destroyLoadingImage();
    EXPECT_TRUE(backdrop.expired() && layer.expired());
}

} // namespace
} // namespace jade
