/*
 * Loads pictures by two routes, each with its own way of letting go. Material textures are looked
 * up in PrefabConfig and requested by path, and the door's and the roles' are freed by handing the
 * same path to AyncLoader. Login art is taken from the built-in loader; each piece put on a widget
 * leaves a callback in a ScreenArt list, which release runs before it unloads what is unused. The
 * loading screen and the welcome screen keep separate lists, so closing one does not strip the
 * other.
 */
#include "manager/MaterialsManager.h"

#include "Config.h"
#include "engine/render/Material.h"
#include "engine/text/Fonts.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SkeletonGraphic.h"
#include "loading/PrefabConfig.h"
#include "utils/AyncLoader.h"
#include "utils/Loader.h"

namespace jade {
namespace {

constexpr std::string_view doorMaterial = "UI/welcome/openDoor/门_Material";
constexpr std::string_view loadingBackground = "login_bg";
/// For a screen's first and second skeleton graphic.
constexpr std::array loginArtLayers{"denglu/role/DL3", "denglu/DL3"};

std::string textureOf(std::string_view materialPath) {
    return PrefabConfig::materials.at(materialPath)->mainTex;
}

void bindMaterial(std::string_view path) {
    const std::string texture = textureOf(path);
    const std::shared_ptr<Material> material = Loader::material(path);
    material->setUrl(texture);
    // A font texture has a second user besides the material: the bitmap font, whose key is the
    // texture's own path.
    if (texture.starts_with("Fonts/"))
        AyncLoader::load(texture, [](const std::string& font) {
            Fonts::instance().bitmapFont(font).setTexture(Loader::texture(font));
        });
}

} // namespace

void MaterialsManager::loadSceneMaterials() {
    // The flag is touched only on phones, because the platform is tested first; a second call
    // there finds it set and returns.
    if (!Config::isPhone() || std::exchange(instance().hasSceneMaterials_, true)) return;
    for (const auto& [path, row] : PrefabConfig::materials)
        if (row->scene) bindMaterial(path);
}

void MaterialsManager::loadGraphic(SkeletonGraphic& graphic, std::string_view materialPath) {
    const std::string texture = textureOf(materialPath);
    graphic.SetActive(false);
    graphic.setSheet(nullptr); // Or binding the picture that it already has would never call back.
    graphic.setUrl(texture, {&graphic, [&graphic] {
                                 // Initialized while still hidden, so that the graphic does not
                                 // appear before it is set up with the new picture.
                                 graphic.initialize();
                                 graphic.SetActive(true);
                             }});
}

void MaterialsManager::loadCreateRole(std::string_view materialPath, SkeletonGraphic& graphic) {
    // Being a set, this holds a texture once even if several graphics use it.
    instance().roleTextures_.insert(textureOf(materialPath));
    loadGraphic(graphic, materialPath);
}

void MaterialsManager::destroyCreateRole() {
    for (const std::string& texture : instance().roleTextures_) AyncLoader::unload(texture);
}

void MaterialsManager::loadDoor() {
    bindMaterial(doorMaterial);
}

void MaterialsManager::destroyDoor() {
    AyncLoader::unload(textureOf(doorMaterial));
}

void MaterialsManager::loadLoadingImage(Node& node) {
    if (!Config::isPhone()) return;
    ScreenArt& art = instance().loadingArt_;
    if (TexturePtr texture = Loader::builtIn().texture(loadingBackground)) {
        auto& background = node.find<RawImage>("RawImage");
        background.setTexture(std::move(texture));
        art.emplace_back(&background, &RawImage::setTexture, nullptr);
    }
    showLoginArt(node, art);
}

void MaterialsManager::destroyLoadingImage() {
    release(instance().loadingArt_);
}

void MaterialsManager::loadWelcome(Node& node) {
    if (Config::isPhone()) showLoginArt(node.find<Node>("Image (8)"), instance().welcomeArt_);
}

void MaterialsManager::destroyWelcome() {
    release(instance().welcomeArt_);
}

void MaterialsManager::showLoginArt(Node& holder, ScreenArt& art) {
    const auto graphics = holder.getComponentsInChildren<SkeletonGraphic>(true);
    // Layers pair up by index: of three graphics only the first two are dressed. A missing sheet
    // leaves its graphic as it was, without shifting the next.
    for (std::size_t layer = 0; layer < std::min(graphics.size(), loginArtLayers.size()); ++layer) {
        SheetPtr sheet = Loader::builtIn().sheet(loginArtLayers[layer]);
        if (!sheet) continue;
        graphics[layer]->setSheet(std::move(sheet));
        graphics[layer]->initialize();
        art.emplace_back(graphics[layer], &SkeletonGraphic::setSheet, nullptr);
    }
}

void MaterialsManager::release(ScreenArt& art) {
    // The widgets must let go of their art before the unloading below, or it would still be in use
    // then. A second call finds an empty list.
    for (const Callback<>& takeOff : std::exchange(art, {})) takeOff();
    Loader::builtIn().unloadUnused();
}

} // namespace jade
