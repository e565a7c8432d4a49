/*
 * Finds sprites, textures, sounds, materials and templates by path and remembers what it found.
 * Picture paths go through `getSourcePath`, which names the page a sprite lies on, or the path
 * itself; the sprites of a page are then kept by name under that source path. The caches depend on
 * where resources come from, so `init` empties them when a phone changes over to bundles. Sprites
 * are held weakly, whereas clips and materials are kept alive by their maps.
 */
#include "utils/Loader.h"

#include "Config.h"
#include "engine/core/Census.h"
#include "engine/render/Material.h"
#include "engine/templates/Templates.h"
#include "loading/PrefabConfig.h"
#include "manager/ImageBinding.h"
#include "manager/SpriteSheetConfig.h"
#include "utils/AssetManager.h"

#include <fmt/format.h>

namespace jade {

// The default image is read through `builtIn_`, which therefore has to stay declared before it.
Loader::Loader() : builtIn_(Resources::instance().source()), defalutImage_(builtIn_.sprite("defalutImage")) {
    Census::track(this, "Loader.sourcePaths", sourcePaths_);
    Census::track(this, "Loader.spriteSheetDic", spriteSheetDic_);
    Census::track(this, "Loader.clips", clips_);
}

void Loader::init() {
    Loader& self = instance();
    // The change-over happens once. Later calls leave the caches alone and only set up the image
    // binder again.
    if (Config::isPhone() && !self.usesBundles_) {
        AssetManager::init();
        self.usesBundles_ = true;
        // What the loading screen saw of the package may differ in the bundles.
        Templates::instance().forget();
        SpriteSheetConfig::forget();
        // These paths were worked out from the sheet configuration just forgotten, so they have to
        // go along with it.
        self.sourcePaths_.clear();
        self.spriteSheetDic_.clear();
        self.clips_.clear();
        self.materials_.clear();
    }
    Context::current().emplace<ImageBinder, ImageBinding>();
}

Node& Loader::load(std::string_view path) {
    return Templates::instance().instantiate(path);
}

SpritePtr Loader::sprite(std::string_view path) {
    if (SpritePtr cached = isLoadedSprite(path)) return cached;
    const std::string& source = getSourcePath(path);
    // No page holds this picture, so it has a file of its own.
    if (source == path) return Resources::instance().sprite(path);

    const SheetPtr sheet = Resources::instance().sheet(source);
    if (!sheet || sheet->empty()) return nullptr;
    Page& page = instance().spriteSheetDic_[source];
    // Stores the whole page, so its other sprites need no further load while they live. Names
    // already present are overwritten, which also replaces expired pointers.
    for (const SpritePtr& each : *sheet) page[each->name] = each;
    // `sheet` keeps the sprites alive here, so the weak pointers just stored can still be locked.
    const SpritePtr named = isLoadedSprite(path);
    return named ? named : sheet->front();
}

TexturePtr Loader::texture(std::string_view path) {
    return Resources::instance().texture(getSourcePath(path));
}

std::optional<std::string> Loader::text(std::string_view path) {
    return Resources::instance().read(fmt::format("{}.json", path));
}

AudioClipPtr Loader::audio(std::string_view path) {
    auto& clips = instance().clips_;
    if (const auto found = clips.find(path); found != clips.end()) return found->second;
    std::optional<std::string> file = Resources::instance().read(fmt::format("{}.wav", path));
    AudioClipPtr clip = file ? AudioClip::fromFile(std::string(path), std::move(*file)) : nullptr;
    // Only successes are remembered. A missing sound is looked for again at the next request.
    if (clip) clips.emplace(path, clip);
    return clip;
}

std::shared_ptr<Material> Loader::material(std::string_view path) {
    // The row is checked first, so an unknown path leaves no empty entry in `materials_`.
    const RowPtr<MaterialRow> row = PrefabConfig::materials.find(path);
    if (!row) return nullptr;
    std::shared_ptr<Material>& material = instance().materials_[std::string(path)];
    if (!material) {
        material = std::make_shared<Material>();
        // On phones MaterialsManager brings the real texture, when its time has come.
        material->texture = usesBundles() ? defalutTexture() : texture(row->mainTex);
    }
    return material;
}

SheetPtr Loader::loadAllRaw(std::string_view sourcePath) {
    // A sheet goes first. A plain picture is wrapped as a list of one, so callers handle both
    // alike.
    if (SheetPtr sheet = Resources::instance().sheet(sourcePath)) return sheet;
    const SpritePtr whole = Resources::instance().sprite(sourcePath);
    return whole ? std::make_shared<std::vector<SpritePtr>>(1, whole) : nullptr;
}

const std::string& Loader::getSourcePath(std::string_view path) {
    auto& memo = instance().sourcePaths_;
    if (const auto found = memo.find(path); found != memo.end()) return found->second;
    const std::optional<PathAndName> split = splitAtlasPathAndName(path);
    const auto page = split ? SpriteSheetConfig::pageOf(split->folder, split->name) : std::nullopt;
    // Paths without a folder or a page are remembered as their own source, which saves asking the
    // configuration again.
    return memo.emplace(path, page.value_or(std::string(path))).first->second;
}

std::optional<Loader::PathAndName> Loader::splitAtlasPathAndName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return std::nullopt;
    // Both parts are views into `path` and last no longer than its characters. "a/b/c" gives "a/b"
    // and "c".
    return PathAndName{path.substr(0, slash), path.substr(slash + 1)};
}

SpritePtr Loader::isLoadedSprite(std::string_view path) {
    const auto& pages = instance().spriteSheetDic_;
    const auto page = pages.find(getSourcePath(path));
    if (page == pages.end()) return nullptr;
    const auto named = page->second.find(splitAtlasPathAndName(path).value().name);
    // Locking gives null once the sprite has been freed, and `sprite` then loads the page again.
    return named == page->second.end() ? nullptr : named->second.lock();
}

void Loader::unloadSprites(std::string_view path) {
    // Drops weak pointers only. The sprites themselves live on for as long as something owns them.
    instance().spriteSheetDic_.erase(getSourcePath(path));
}

void Loader::unloadUnused() {
    Resources::instance().unloadUnused();
    builtIn().unloadUnused();
    // A count of 1 means that the map is the clip's last owner. Materials are not swept, so they
    // keep their textures.
    std::erase_if(instance().clips_, [](const auto& clip) { return clip.second.use_count() == 1; });
}

} // namespace jade
