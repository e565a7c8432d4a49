/*
 * Finds which font file draws a character, remembers the answer, and has the atlas make the
 * picture.
 */
#include "engine/text/Typeface.h"

#include "engine/text/GlyphAtlas.h"

namespace jade {

Glyph Typeface::picture(char32_t character, float pixelSize, float outline) {
    const Shape& shape = shapeOf(character);
    return atlas_.glyph(*shape.file, shape.index, pixelSize, outline);
}

const Typeface::Shape& Typeface::shapeOf(char32_t character) {
    auto known = shapes_.find(character);
    if (known == shapes_.end()) known = shapes_.emplace(character, lookUp(character)).first;
    return known->second;
}

Typeface::Shape Typeface::lookUp(char32_t character) {
    // Both files are tried for the character before either is tried for the box, so a real glyph
    // in the fallback wins.
    for (const char32_t wanted : {character, U'□'})
        for (FontFile* file : {&file_, &fallback_})
            if (const std::optional<unsigned> index = file->find(wanted))
                return {file, *index, file->unitAdvance(*index)};
    // Neither file has even the box.
    return {&file_, 0, file_.unitAdvance(0)};
}

} // namespace jade
