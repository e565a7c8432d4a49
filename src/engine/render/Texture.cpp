#include "engine/render/Texture.h"

#include "engine/core/Log.h"

namespace jade {
namespace {

constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t largestSide = 8192;

std::uint32_t readBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

TexturePtr Texture::fromFile(std::string file) {
    if (!file.starts_with(pngStart) || file.size() < pngStart.size() + 8) {
        std::optional<Bitmap> bitmap = Bitmap::decode(file);
        return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
    }
    const std::string_view sides = std::string_view(file).substr(pngStart.size());
    const std::uint32_t width = readBigEndian(sides), height = readBigEndian(sides.substr(4));
    if (width == 0 || height == 0 || width > largestSide || height > largestSide) return nullptr;

    auto texture = std::make_shared<Texture>(Bitmap());
    texture->width_ = static_cast<int>(width);
    texture->height_ = static_cast<int>(height);
    texture->file_ = std::move(file);
    return texture;
}

const Bitmap& Texture::pixels() const {
    if (bitmap_.pixels.empty() && !file_.empty()) {
        std::optional<Bitmap> decoded = Bitmap::decode(file_);
        if (!decoded) Log::error("a {} x {} picture is damaged", width_, height_);
        bitmap_ = decoded ? std::move(*decoded) : Bitmap(width_, height_);
    }
    return bitmap_;
}

Bitmap& Texture::edit() {
    pixels();
    file_.clear();
    ++revision_;
    return bitmap_;
}

void Texture::dropPixels() const {
    if (!file_.empty()) bitmap_ = {};
}

std::shared_ptr<Sprite> Sprite::whole(TexturePtr texture) {
    const Rect area{Vec2(0), texture->size()};
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .area = area});
}

} // namespace jade
