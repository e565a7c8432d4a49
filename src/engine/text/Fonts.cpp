/*
 * Hands out the two typefaces and, by resource path, bitmap fonts that are created on first
 * request and kept.
 */
#include "engine/text/Fonts.h"

#include "engine/io/FileSource.h"
#include "engine/io/Resources.h"

namespace jade {

Fonts::Fonts()
    : bodyFile_(packageFolder() / "typefaces/body"), titleFile_(packageFolder() / "typefaces/title") {}

BitmapFont& Fonts::bitmapFont(std::string_view path) {
    auto known = bitmapFonts_.find(path);
    // The title face becomes the fallback, and the entry stays even without a sheet, so a
    // reference to it can gain the sheet later.
    if (known == bitmapFonts_.end()) known = bitmapFonts_.try_emplace(std::string(path), title_).first;
    BitmapFont& font = known->second;
    if (!font.hasSheet())
        if (const SheetPtr sheet = Resources::instance().sheet(path)) font.setSheet(*sheet);
    return font;
}

Font& Fonts::named(std::string_view name) {
    if (name == "body") return body_;
    if (name == "title") return title_;
    return bitmapFont(name);
}

} // namespace jade
