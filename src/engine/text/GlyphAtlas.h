#pragma once

#include "engine/text/Font.h"
#include "engine/text/FontFile.h"

#include <unordered_map>

namespace jade {

/// The glyphs rasterised so far, packed in rows onto white textures.
class GlyphAtlas {
public:
    /// Larger glyphs are rasterised at this size and stretched.
    static constexpr float largestPixelSize = 200;
    static constexpr float largestOutline = 16;

    Glyph glyph(FontFile& file, unsigned index, float pixelSize, float outline);
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Key {
        const FontFile* file;
        unsigned index;
        int size, outline; ///< In quarters of a pixel.

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph add(const Coverage& coverage);
    void makeRoom(int width, int height);
    void startPage();

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    TexturePtr page_;
    int pageCount_ = 0;
    int x_ = 0, y_ = 0, rowHeight_ = 0; ///< The row being filled.
};

} // namespace jade
