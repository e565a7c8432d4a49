/*
 * Converts between image files in memory and 32-bit ARGB pixels, with SDL_image doing the parsing
 * and the writing. `decode` tries a direct conversion first and falls back on a second surface for
 * what that cannot express. A file that cannot be read gives an empty result, while a failed
 * `encodePng` throws.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Failure.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace jade {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view file) {
    const Surface loaded(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
        SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // Most files are converted straight into the bitmap, without a third copy of their pixels in between.
    if (const Uint32 format = loaded->format->format;
        !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(loaded.get())) {
        Bitmap bitmap(loaded->w, loaded->h);
        if (SDL_ConvertPixels(bitmap.width, bitmap.height, format, loaded->pixels, loaded->pitch,
                              SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4) == 0)
            return bitmap;
    }
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return std::nullopt;

    Bitmap bitmap(argb->w, argb->h);
    const auto* row = static_cast<const std::byte*>(argb->pixels);
    // Row by row, because a surface may pad its rows: its pitch can exceed four bytes times the
    // width.
    for (int y = 0; y < bitmap.height; ++y, row += argb->pitch)
        std::memcpy(&bitmap.at(0, y), row, sizeof(std::uint32_t) * bitmap.width);
    return bitmap;
}

std::string Bitmap::encodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    // Even noise compresses to barely more than its own size.
    std::string file(pixels.size() * 5 + 4096, '\0');
    // A memory stream cannot grow, so the buffer has to hold the largest result: 100 by 100 pixels
    // take 40,000 bytes and get 54,096.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0)
        fail("cannot encode a picture: {}", SDL_GetError());
    // The stream was left open by `SDL_FALSE`, and its position is the number of bytes written.
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

} // namespace jade
