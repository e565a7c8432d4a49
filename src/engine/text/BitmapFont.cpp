/*
 * Serves characters from a sheet of sprites and passes the rest to the fallback font. Changing the
 * sheet or the texture raises the revision, which tells users to measure and fetch glyphs again.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Utf8.h"

namespace jade {

void BitmapFont::setSheet(std::span<const SpritePtr> sprites) {
    sprites_.clear();
    // Starting at 1 keeps naturalSize() above zero, since sizes are divided by it.
    tallest_ = 1;
    for (const SpritePtr& sprite : sprites) {
        const std::u32string name = unicode::decode(sprite->name);
        if (name.size() != 1) continue;
        sprites_[name.front()] = sprite;
        tallest_ = std::max(tallest_, sprite->nativeSize().y);
    }
    ++revision_;
}

void BitmapFont::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    ++revision_;
}

float BitmapFont::unitAdvance(char32_t character) {
    const auto found = sprites_.find(character);
    if (found == sprites_.end()) return fallback_.unitAdvance(character);
    // With a tallest sprite of 48 the natural size is 40, so a sprite 30 wide advances 0.75.
    return found->second->nativeSize().x / naturalSize();
}

Glyph BitmapFont::picture(char32_t character, float pixelSize, float outline) {
    const auto found = sprites_.find(character);
    if (found == sprites_.end()) return fallback_.picture(character, pixelSize, outline);
    if (outline > 0) return {}; // The pictures bring their own.

    const Sprite& sprite = *found->second;
    // The fractions come from the sheet's own texture, so a replacement must have the same layout.
    const Vec2 page = sprite.texture->size();
    const Vec2 size = sprite.nativeSize() * (pixelSize / naturalSize());
    // The middle of the line lies 0.96 - 0.6 = 0.36 of the size above the baseline, and each
    // picture is centred on it.
    const float middle = (baseline - lineHeight / 2) * pixelSize;
    return {texture_ ? texture_ : sprite.texture,
            {sprite.area.min / page, sprite.area.max / page},
            {{0, middle - size.y / 2}, {size.x, middle + size.y / 2}}};
}

} // namespace jade
