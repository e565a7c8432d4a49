#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <set>
#include <string>
#include <vector>

namespace jade {

class Node;
class SkeletonGraphic;

/// Brings in the pictures of the shared materials (bitmap fonts, animated portraits, the login art), and
/// frees the large ones when their screens close. A material's path must be one of `PrefabConfig::materials`.
class MaterialsManager : public Singleton<MaterialsManager> {
public:
    /// On phones, the first time: fetches the textures that are needed all through the game.
    static void loadSceneMaterials();

    /// Hides the graphic until the material's picture is there, and then shows it from the start of its
    /// animation.
    static void loadGraphic(SkeletonGraphic& graphic, std::string_view materialPath);
    /// The same for a role picture, which `destroyCreateRole` frees again.
    static void loadCreateRole(std::string_view materialPath, SkeletonGraphic& graphic);
    static void destroyCreateRole();

    static void loadDoor();
    static void destroyDoor();

    /// On phones, these dress the loading screen and the welcome cinematic in art from the package.
    static void loadLoadingImage(Node& node);
    static void destroyLoadingImage();
    static void loadWelcome(Node& node);
    static void destroyWelcome();

private:
    /// What takes each piece of a screen's art off its widget again.
    using ScreenArt = std::vector<Callback<>>;

    static void showLoginArt(Node& holder, ScreenArt& art);
    static void release(ScreenArt& art);

    bool hasSceneMaterials_ = false;
    std::set<std::string> roleTextures_;
    ScreenArt loadingArt_;
    ScreenArt welcomeArt_;
};

} // namespace jade
