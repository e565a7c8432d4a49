#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace jade {

/// The client's fonts. No file is opened before a character of it is measured.
class Fonts : public Singleton<Fonts> {
public:
    Fonts();

    /// Plain, for everything that is read.
    Font& body() { return body_; }
    /// Brush-written and bold, for titles and buttons.
    Font& title() { return title_; }
    /// The font of the sheet at a resource path. While the sheet is missing, each call looks for it again and
    /// the title face stands in.
    BitmapFont& bitmapFont(std::string_view path);
    /// "body", "title", or the path of a bitmap font.
    Font& named(std::string_view name);

    const GlyphAtlas& atlas() const { return atlas_; }

private:
    GlyphAtlas atlas_;
    FontFile bodyFile_;
    FontFile titleFile_;
    Typeface body_{bodyFile_, titleFile_, atlas_};
    Typeface title_{titleFile_, bodyFile_, atlas_};
    StringMap<BitmapFont> bitmapFonts_;
};

} // namespace jade
