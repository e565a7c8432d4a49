#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace jade {

/// The picture of one character.
struct Glyph {
    TexturePtr texture; ///< Null for a character that leaves no mark.
    Rect area;          ///< In fractions of the texture, from its top left.
    Rect bounds;        ///< In screen pixels from the pen on the baseline, y up.
};

/// Measures and pictures characters. A size is the height of a Chinese character. Measures are proportional
/// to it and know nothing of pixels, so a text breaks into the same lines in a window of any size.
class Font : public Object {
public:
    /// The height of a line, and the depth of the baseline below its top, for a size of 1.
    static constexpr float lineHeight = 1.2f;
    static constexpr float baseline = 0.96f;

    /// How far the character moves the pen. There is no kerning: a text is as wide as its characters.
    float advance(char32_t character, float size) {
        if (character == U'\t') return unitAdvance(U'　') * size;
        return isInvisible(character) ? 0 : unitAdvance(character) * size;
    }
    /// With an `outline`, the picture is the character's shape grown by that many pixels.
    Glyph glyph(char32_t character, float pixelSize, float outline = 0) {
        return isInvisible(character) ? Glyph{} : picture(character, pixelSize, outline);
    }

    /// The size of a text that names none.
    virtual float naturalSize() const = 0;
    /// Changes when the measures and glyphs handed out so far are no longer right.
    virtual int revision() const { return 0; }

    virtual float unitAdvance(char32_t character) = 0;
    virtual Glyph picture(char32_t character, float pixelSize, float outline) = 0;

private:
    /// Control characters, joiners, direction marks and variation selectors.
    static constexpr bool isInvisible(char32_t c) {
        return c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
               (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || (c >= 0xfe00 && c <= 0xfe0f) ||
               c == 0xfeff;
    }
};

} // namespace jade
