/*
 * Finds, measures and rasterises the characters of one font file through FreeType. Each query goes
 * through open(), which loads the file on first use and keeps the handles. Indices come from
 * find() and mean something only for the same file. Measures are fractions of the em, while
 * rasterising works in pixels.
 */
#include "engine/text/FontFile.h"

#include "engine/core/Failure.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>

namespace jade {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// FreeType's conversions replace a glyph in place, so this owns whichever one the handle holds last.
struct OwnedGlyph {
    ~OwnedGlyph() { FT_Done_Glyph(handle); }
    FT_Glyph handle = nullptr;
};

Coverage coverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Coverage coverage{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    coverage.values.reserve(std::size_t{bitmap.width} * bitmap.rows);
    for (int y = 0; y < coverage.height; ++y) {
        // The pitch is the distance between rows in bytes and may exceed the width, so rows are
        // copied one by one without their padding.
        const unsigned char* row = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + bitmap.width);
    }
    return coverage;
}

} // namespace

struct FontFile::Handles {
    ~Handles() {
        // The stroker was made from the library and has to go before it.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library); // Closes the face too.
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

FontFile::FontFile(std::filesystem::path path) : path_(std::move(path)) {}

FontFile::~FontFile() = default;

FontFile::Handles& FontFile::open() {
    if (handles_) return *handles_;
    // Kept local until every step has succeeded, so that a failed attempt leaves nothing half open
    // and the next call starts anew.
    auto handles = std::make_unique<Handles>();
    if (FT_Init_FreeType(&handles->library) || FT_Stroker_New(handles->library, &handles->stroker) ||
        FT_New_Face(handles->library, path_.c_str(), 0, &handles->face) || !FT_IS_SCALABLE(handles->face))
        fail("cannot open the font {}", path_.string());
    handles_ = std::move(handles);
    return *handles_;
}

std::optional<unsigned> FontFile::find(char32_t character) {
    // FreeType returns index 0 for a character that the font lacks.
    const unsigned index = FT_Get_Char_Index(open().face, character);
    return index != 0 ? std::optional(index) : std::nullopt;
}

float FontFile::unitAdvance(unsigned index) {
    const FT_Face face = open().face;
    FT_Fixed advance = 0;
    // Unscaled, the advance is in font units and does not depend on the size last set on the face.
    // An advance of 500 in an em of 1000 gives 0.5.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

Coverage FontFile::rasterise(unsigned index, float pixelSize, float outline) {
    // At 72 dots per inch a point is one pixel, so the pixel size can be passed as it is. A
    // failure in any step gives an empty coverage.
    const Handles& handles = open();
    OwnedGlyph glyph;
    // Unhinted, since hints would make a shape differ from its measure.
    if (FT_Set_Char_Size(handles.face, 0, toFixed(pixelSize), 72, 72) ||
        FT_Load_Glyph(handles.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(handles.face->glyph, &glyph.handle))
        return {};
    if (outline > 0) {
        FT_Stroker_Set(handles.stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The outer border alone, once filled, is the whole shape grown by the outline, not a
        // hollow ring.
        if (FT_Glyph_StrokeBorder(&glyph.handle, handles.stroker, /*inside=*/false, /*destroy=*/true))
            return {};
    }
    if (FT_Glyph_To_Bitmap(&glyph.handle, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) return {};
    // The cast holds only because the conversion above has put a bitmap glyph in the handle.
    return coverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph.handle));
}

} // namespace jade
