#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"

namespace jade {

class Material;
class Node;

/// The one door to the client's resources, which are named by paths without an extension. It hides whether
/// they come from the package or from a phone's bundles, and whether a sprite has a file of its own or lies
/// on a page of a sheet. What is missing is null, without a log line.
///
/// On phones a picture is missing until AyncLoader has brought it in. `setUrl` sees to that.
class Loader : public Singleton<Loader> {
public:
    struct PathAndName {
        std::string_view folder;
        std::string_view name;
    };

    Loader();

    /// The first step of start-up. On phones the update must have run.
    static void init();
    /// True on phones, from `init` on.
    static bool usesBundles() { return instance().usesBundles_; }

    /// A new instance of a UI template. One that is missing or broken throws.
    static Node& load(std::string_view path);
    /// A name that a sheet lacks gives the first sprite of its first page.
    static SpritePtr sprite(std::string_view path);
    /// For a sprite on a sheet, that of its whole page.
    static TexturePtr texture(std::string_view path);
    /// A sheet description.
    static std::optional<std::string> text(std::string_view path);
    static AudioClipPtr audio(std::string_view path);
    /// One of `PrefabConfig::materials`, shared by all who ask for it.
    static std::shared_ptr<Material> material(std::string_view path);
    /// Every sprite in the file that holds `path`; a plain picture is its only one.
    static SheetPtr loadAll(std::string_view path) { return loadAllRaw(getSourcePath(path)); }
    static SheetPtr loadAllRaw(std::string_view sourcePath);

    /// The path of the file that holds a picture: its page, or else itself.
    static const std::string& getSourcePath(std::string_view path);
    /// Splits at the last "/", if there is one.
    static std::optional<PathAndName> splitAtlasPathAndName(std::string_view path);

    /// The sprite, if it is on a page that is in memory.
    static SpritePtr isLoadedSprite(std::string_view path);
    /// Forgets every sprite of the page that `path` is on.
    static void unloadSprites(std::string_view path);
    /// Frees the pictures and sounds that nothing uses.
    static void unloadUnused();

    /// What is shown while a picture is on its way.
    static const SpritePtr& defalutImage() { return instance().defalutImage_; }
    static TexturePtr defalutTexture() { return defalutImage() ? defalutImage()->texture : nullptr; }
    /// The resources of the package, which a phone has before any bundle.
    static Resources& builtIn() { return instance().builtIn_; }

private:
    /// By name. Resources owns the sprites, and may free them.
    using Page = StringMap<std::weak_ptr<const Sprite>>;

    Resources builtIn_;
    SpritePtr defalutImage_;
    bool usesBundles_ = false;
    StringMap<std::string> sourcePaths_;
    StringMap<Page> spriteSheetDic_; ///< By source path.
    StringMap<AudioClipPtr> clips_;
    StringMap<std::shared_ptr<Material>> materials_;
};

} // namespace jade
