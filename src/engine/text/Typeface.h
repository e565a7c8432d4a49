#pragma once

#include "engine/text/Font.h"

#include <unordered_map>

namespace jade {

class FontFile;
class GlyphAtlas;

/// A scalable font. A character that its file lacks comes from a second file, or else is drawn as a box.
class Typeface : public Font {
public:
    Typeface(FontFile& file, FontFile& fallback, GlyphAtlas& atlas)
        : file_(file), fallback_(fallback), atlas_(atlas) {}

    float naturalSize() const override { return 20; }
    float unitAdvance(char32_t character) override { return shapeOf(character).advance; }
    Glyph picture(char32_t character, float pixelSize, float outline) override;

private:
    struct Shape {
        FontFile* file;
        unsigned index;
        float advance;
    };

    const Shape& shapeOf(char32_t character);
    Shape lookUp(char32_t character);

    FontFile& file_;
    FontFile& fallback_;
    GlyphAtlas& atlas_;
    std::unordered_map<char32_t, Shape> shapes_;
};

} // namespace jade
