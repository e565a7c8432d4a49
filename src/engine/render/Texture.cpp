/*
 * Holds a picture as its file, or a way to reread it, and decodes the pixels on demand. For a PNG,
 * fromFile reads just the size from the header. pixels() later runs the work from decoding() and
 * stores the result through take(), steps a caller can also run separately. The pixel cache is
 * mutable, so const calls fill and empty it.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

namespace jade {
namespace {

// The explicit length is needed because the literal contains zero bytes, at which a plain C string
// would end.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t largestSide = 8192;
static_assert(Texture::headerSize == pngStart.size() + 8, "the signature, then the width and the height");

// Bytes 00 00 02 80 give 2 * 256 + 128 = 640. The cast keeps bytes above 127 from sign-extending
// over the higher bits.
std::uint32_t readBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

TexturePtr Texture::fromFile(std::string file, Reread reread) {
    if (!file.starts_with(pngStart) || file.size() < headerSize) {
        std::optional<Bitmap> bitmap = Bitmap::decode(file);
        // The bytes given may be only the file's start, so a failed decode is tried again on the
        // whole file.
        if (!bitmap && reread)
            if (const std::optional<std::string> whole = reread()) bitmap = Bitmap::decode(*whole);
        if (!bitmap) return nullptr;
        auto texture = std::make_shared<Texture>(std::move(*bitmap));
        texture->reread_ = std::move(reread);
        return texture;
    }
    const std::string_view sides = std::string_view(file).substr(pngStart.size());
    const std::uint32_t width = readBigEndian(sides), height = readBigEndian(sides.substr(4));
    if (width == 0 || height == 0 || width > largestSide || height > largestSide) return nullptr;

    auto texture = std::make_shared<Texture>(Bitmap());
    texture->width_ = static_cast<int>(width);
    texture->height_ = static_cast<int>(height);
    if (reread)
        texture->reread_ = std::move(reread);
    else
        texture->file_ = std::move(file);
    return texture;
}

const Bitmap& Texture::pixels() const {
    const std::function<Decoded()> decode = decoding();
    return decode ? take(decode()) : bitmap_;
}

std::function<Texture::Decoded()> Texture::decoding() const {
    if (!bitmap_.pixels.empty() || !canBeHadAgain()) return nullptr;
    // This captures a pointer into the texture, whereas the reread function below is copied.
    if (!reread_) return [file = &file_] { return Decoded{true, Bitmap::decode(*file)}; };
    return [reread = reread_] {
        const std::optional<std::string> file = reread();
        return file ? Decoded{true, Bitmap::decode(*file)} : Decoded{};
    };
}

const Bitmap& Texture::take(Decoded decoded) const {
    std::optional<Bitmap>& bitmap = decoded.bitmap;
    if (!decoded.isRead)
        Log::warning("a {} x {} picture can no longer be read", width_, height_);
    else if (!bitmap)
        Log::error("a {} x {} picture is damaged", width_, height_);
    else if (bitmap->width != width_ || bitmap->height != height_)
        Log::error("a {} x {} picture was replaced by one of {} x {}", width_, height_, bitmap->width,
                   bitmap->height);
    const bool fits = bitmap && bitmap->width == width_ && bitmap->height == height_;
    // Whatever went wrong, the bitmap is built with the size already announced by width() and
    // height().
    bitmap_ = fits ? std::move(*bitmap) : Bitmap(width_, height_);
    return bitmap_;
}

Bitmap& Texture::edit() {
    // Must come before the sources are cleared, or undecoded pixels would be lost. With no source
    // left, dropPixels() keeps the edited pixels.
    pixels();
    file_.clear();
    reread_ = nullptr;
    ++revision_;
    return bitmap_;
}

void Texture::dropPixels() const {
    if (canBeHadAgain()) bitmap_ = {};
}

std::shared_ptr<Sprite> Sprite::whole(TexturePtr texture) {
    // Taken before the texture is moved from below.
    const Rect area{Vec2(0), texture->size()};
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .area = area});
}

} // namespace jade
