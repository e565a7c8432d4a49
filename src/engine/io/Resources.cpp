/*
 * Looks files up in two layers, the overlay first and then the source, and turns pictures with
 * their descriptions into cached sprites. The calls for a texture, a sprite or a sheet all go
 * through picture, which on a miss reads the start of the PNG, applies the JSON beside it and
 * stores the result by path. A picture that fails to load is not stored, so the next call tries
 * again. Replacing either layer empties the cache, because its pictures came from the old ones.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/io/FileSource.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <algorithm>

namespace jade {
namespace {

/// Far beyond any picture, and well within a float.
constexpr double largestMeasure = 1e6;

// The clamp works on the double, before the narrowing, so a huge number stays within range: 1e300
// becomes 1e6.
float measure(const Json& value, double fallback = 0) {
    return static_cast<float>(std::clamp(value.asNumber(fallback), -largestMeasure, largestMeasure));
}

// `first` counts numbers, not pairs: the size in a rect starts at 2.
Vec2 pairAt(const Json& numbers, std::size_t first, Vec2 fallback = Vec2(0)) {
    return {measure(numbers.item(first), fallback.x), measure(numbers.item(first + 1), fallback.y)};
}

/// Gives a sprite what the description says of it; the rest stays as it is.
SpritePtr described(Sprite sprite, const Json& description) {
    // Without a density this reads 0, and a zero or negative one is passed over too, so the sprite
    // keeps the density it came with.
    if (const float density = measure(description["density"]); density > 0) sprite.density = density;
    if (const Json* border = description.find("border")) {
        const Vec2 leftTop = pairAt(*border, 0), rightBottom = pairAt(*border, 2);
        sprite.border = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
    }
    if (const Json* rect = description.find("rect")) {
        const Vec2 corner = pairAt(*rect, 0);
        // A rect is a corner and a size: [10, 20, 30, 40] spans (10, 20) to (40, 60). Cut with an
        // area from (0, 0) to (32, 32), it leaves (10, 20) to (32, 32).
        sprite.area = sprite.area.intersection({corner, corner + pairAt(*rect, 2)});
        if (sprite.area.empty()) sprite.area = {};
    }
    sprite.pivot = pairAt(description["pivot"], 0, sprite.pivot);
    return std::make_shared<Sprite>(std::move(sprite));
}

// The page is the template: each sprite starts as a copy of it, so a description need only state
// what differs. Without a "sprites" object the result is null, while an empty object gives an
// empty sheet.
SheetPtr cutSheet(Sprite page, const Json& sprites) {
    if (!sprites.isObject()) return nullptr;
    auto sheet = std::make_shared<std::vector<SpritePtr>>();
    for (const auto& [name, description] : sprites.members()) {
        page.name = name;
        sheet->push_back(described(page, description));
    }
    return sheet;
}

} // namespace

Resources::Resources() : Resources(FileSource::package()) {}

Resources::Resources(std::shared_ptr<FileSource> source) : source_(std::move(source)) {}

// The overlay stays in force over the new source.
void Resources::setSource(std::shared_ptr<FileSource> source) {
    source_ = std::move(source);
    pictures_.clear();
}

// A second call replaces the earlier overlay; the two do not stack.
void Resources::overlay(const std::filesystem::path& folder) {
    overlay_ = std::make_shared<FolderSource>(std::vector{folder});
    pictures_.clear();
}

std::optional<std::string> Resources::read(std::string_view file) {
    if (!files::staysInside(file)) return std::nullopt;
    return readFrom(overlay_.get(), *source_, file);
}

// Static and handed its layers, so the closure made in picture can call it without holding on to
// this object. It does not check the name, so a caller must have done that.
std::optional<std::string> Resources::readFrom(FileSource* overlay, FileSource& source,
                                               std::string_view file) {
    if (overlay)
        if (std::optional<std::string> content = overlay->read(file)) return content;
    return source.read(file);
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
    // An empty folder stands for the root and is let past the check.
    if (!folder.empty() && !files::staysInside(folder)) return {};
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<std::string> paths;
    for (FileSource* layer : {overlay_.get(), source_.get()}) {
        if (!layer) continue;
        for (const std::string& file : layer->filesBelow(folder))
            if (file.ends_with(extension)) paths.push_back(file.substr(0, file.size() - extension.size()));
    }
    // A file present in both layers is found twice. std::unique drops only equal neighbours, so
    // the sort has to come first.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

TexturePtr Resources::texture(std::string_view path) {
    const Picture* found = picture(path);
    return found ? found->whole->texture : nullptr;
}

SpritePtr Resources::sprite(std::string_view path) {
    const Picture* found = picture(path);
    return found ? found->whole : nullptr;
}

SheetPtr Resources::sheet(std::string_view path) {
    const Picture* found = picture(path);
    return found ? found->sheet : nullptr;
}

void Resources::unload(std::string_view path) {
    if (const auto found = pictures_.find(path); found != pictures_.end()) pictures_.erase(found);
}

// The paths are gathered first, because erasing an entry inside the loop over the map would break
// the loop.
std::vector<std::string> Resources::unloadUnused() {
    std::vector<std::string> freed;
    for (const auto& [path, cached] : pictures_)
        if (!cached.isInUse()) freed.push_back(path);
    for (const std::string& path : freed) pictures_.erase(path);
    return freed;
}

// The pointer leads into the cache and is good only until the cache next changes, so callers copy
// what they need from it at once.
const Resources::Picture* Resources::picture(std::string_view path) {
    if (const auto found = pictures_.find(path); found != pictures_.end()) return &found->second;

    // The renderer keeps what it draws, and many pictures are never drawn at all, so a picture's file is not
    // kept in memory: it is read again whenever its pixels are needed.
    const std::string name = fmt::format("{}.png", path);
    if (!files::staysInside(name)) return nullptr;
    std::optional<std::string> start =
        overlay_ ? overlay_->readStart(name, Texture::headerSize) : std::nullopt;
    if (!start) start = source_->readStart(name, Texture::headerSize);
    // The closure shares ownership of both layers, so a texture that outlives a change of source
    // still rereads its pixels from where it came.
    const auto reread = [overlay = overlay_, source = source_, name] {
        return readFrom(overlay.get(), *source, name);
    };
    const TexturePtr loaded = start ? Texture::fromFile(std::move(*start), reread) : nullptr;
    if (!loaded) return nullptr;

    std::string error;
    // A missing description reads as an empty object and logs nothing. A malformed one is logged,
    // and the picture is still used.
    const Json description =
        Json::parse(read(fmt::format("{}.sprite", path)).value_or("{}"), &error).value_or(Json());
    if (!error.empty()) Log::error("{}.sprite: {}", path, error);

    Sprite whole = *Sprite::whole(loaded);
    // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole path is the name;
    // "ui/ok" gives "ok".
    whole.name = path.substr(path.rfind('/') + 1);
    Picture& cached = pictures_[std::string(path)];
    cached.whole = described(std::move(whole), description);
    cached.sheet = cutSheet(*cached.whole, description["sprites"]);
    return &cached;
}

// Only references beyond the cache's own count as use. The texture is held once by the whole
// sprite and once by each sprite of the sheet: with three of those, four references are the
// cache's, and a fifth means that somebody holds the texture alone.
bool Resources::Picture::isInUse() const {
    const auto isShared = [](const SpritePtr& sprite) { return sprite.use_count() > 1; };
    const long ownSprites = 1 + (sheet ? std::ssize(*sheet) : 0);
    return isShared(whole) || whole->texture.use_count() > ownSprites ||
           (sheet && (sheet.use_count() > 1 || std::any_of(sheet->begin(), sheet->end(), isShared)));
}

// Accepts a null sheet, so the result of Resources::sheet can be passed straight in.
SpritePtr findSprite(const SheetPtr& sheet, std::string_view name) {
    if (!sheet) return nullptr;
    for (const SpritePtr& sprite : *sheet)
        if (sprite->name == name) return sprite;
    return nullptr;
}

} // namespace jade
