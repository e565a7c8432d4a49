#pragma once

#include "engine/text/Font.h"

#include <span>
#include <unordered_map>

namespace jade {

/// A font of ready-drawn pictures: a sheet whose sprites are named by their character. At its natural size
/// they are drawn at their own. Characters that the sheet lacks come from another font.
class BitmapFont : public Font {
public:
    explicit BitmapFont(Font& fallback) : fallback_(fallback) {}

    void setSheet(std::span<const SpritePtr> sprites);
    bool hasSheet() const { return !sprites_.empty(); }
    /// Draws from this texture in place of the sheet's own, which null brings back.
    void setTexture(TexturePtr texture);

    float naturalSize() const override {
        return hasSheet() ? tallest_ / lineHeight : fallback_.naturalSize();
    }
    int revision() const override { return revision_; }
    float unitAdvance(char32_t character) override;
    Glyph picture(char32_t character, float pixelSize, float outline) override;

private:
    Font& fallback_;
    std::unordered_map<char32_t, SpritePtr> sprites_;
    TexturePtr texture_;
    float tallest_ = 1;
    int revision_ = 0;
};

} // namespace jade
