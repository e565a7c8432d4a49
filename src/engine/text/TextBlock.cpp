/*
 * Takes a text through three stages, letters, fitted lines and placed glyph quads, each made when
 * asked for and kept until its input changes. The setters store their value and mark the later
 * stages as out of date; `readLetters`, `fit` and `quads` then redo them. Whatever reads the drawn
 * lines calls `fit` first. Preferred sizes take a side path through `measured_`, so asking for
 * them leaves the drawn lines alone.
 */
#include "engine/text/TextBlock.h"

#include "engine/core/SpareRoom.h"
#include "engine/core/Utf8.h"
#include "engine/text/Fonts.h"

#include <cmath>

namespace jade {
namespace {

constexpr char32_t ellipsis = U'…';

/// Up to the next whole unit, so that what is laid out around a text stays on whole units.
float roundUp(float length) {
    // The tolerance comes off first, so 40.004 gives 40 and not 41; wrapping and `fitsBox` allow
    // the same excess.
    return std::max(std::ceil(length - TextLayout::tolerance), 0.f);
}

} // namespace

bool TextBlock::setText(std::string_view text) {
    if (text == text_) return false;
    text_ = text;
    invalidate();
    return true;
}

bool TextBlock::setStyle(const TextStyle& style) {
    if (style == style_) return false;
    style_ = style;
    invalidate();
    return true;
}

void TextBlock::setBox(Vec2 size) {
    // Letters and preferred sizes do not depend on the box, so only the fit is redone, and the
    // quads with it.
    if (std::exchange(box_, size) != size) fitted_ = false;
}

Font& TextBlock::font() const {
    return style_.font ? *style_.font : Fonts::instance().body();
}

void TextBlock::invalidate() {
    lettersRead_ = fitted_ = false;
    preferredWidth_.reset();
    preferredBox_.reset();
}

void TextBlock::readLetters() {
    // A new font revision drops every kept result. This must come before the test of
    // `lettersRead_`, which `invalidate` clears.
    if (style_.font && std::exchange(fontRevision_, style_.font->revision()) != style_.font->revision())
        invalidate();
    if (std::exchange(lettersRead_, true)) return;
    if (style_.markup) {
        parseMarkup(text_, letters_);
    } else {
        letters_.clear();
        for (std::string_view rest = text_; !rest.empty();)
            letters_.push_back({unicode::takeCharacter(rest)});
    }
    releaseSpareRoom(letters_);
}

float TextBlock::heightOf(std::size_t lineCount, float size) const {
    // Needs at least one line, since the count is unsigned; a layout always has one. Three lines
    // at a spacing of 1.5 make 1 + 2 × 1.5 = 4 line heights.
    return size * Font::lineHeight * (1 + static_cast<float>(lineCount - 1) * style_.lineSpacing);
}

float TextBlock::preferredWidth() {
    readLetters();
    if (!preferredWidth_) {
        measured_.build(letters_, font(), fontSize(), TextLayout::unlimited, style_.column, style_.fillLines);
        preferredWidth_ = roundUp(measured_.width());
    }
    return *preferredWidth_;
}

float TextBlock::preferredHeight(float boxWidth) {
    readLetters();
    // A layout of no letters still has one line, which would give a height.
    if (letters_.empty()) return 0;
    const float wrapWidth = style_.wrap ? boxWidth : TextLayout::unlimited;
    // Without wrapping the key is infinity, which equals itself, so one result then serves every
    // box width.
    if (!preferredBox_ || preferredBox_->x != wrapWidth) {
        measured_.build(letters_, font(), fontSize(), wrapWidth, style_.column, style_.fillLines);
        preferredBox_ = Vec2(wrapWidth, roundUp(heightOf(measured_.lines().size(), fontSize())));
    }
    return preferredBox_->y;
}

bool TextBlock::overflows() {
    fit();
    // An empty text counts one line, which could be too high for a low box.
    return !shown_.empty() && !fitsBox();
}

const TextLayout& TextBlock::layout() {
    fit();
    return layout_;
}

void TextBlock::fit() {
    readLetters();
    if (fitted_) return;
    shown_ = letters_;
    releaseSpareRoom(shown_);
    size_ = fontSize();
    layOut();
    // Goes down one unit at a time and ends on the minimum itself: from 20 with a minimum of 17.5
    // it tries 19, 18 and 17.5.
    while (style_.minSize > 0 && size_ > style_.minSize && !fitsBox()) {
        size_ = std::max(size_ - 1, style_.minSize);
        layOut();
    }
    if (style_.ellipsis && !fitsBox()) cutWithEllipsis();
    fitted_ = true;
    // Marks the quads as out of date, as they were placed by the old lines.
    quadScale_ = 0;
}

void TextBlock::layOut() {
    layout_.build(shown_, font(), size_, style_.wrap ? box_.x : TextLayout::unlimited, style_.column,
                  style_.fillLines);
}

bool TextBlock::fitsBox() const {
    // The space above the first line's characters and below the last one's may stick out.
    const float inkHeight = heightOf(layout_.lines().size(), size_) - size_ * (Font::lineHeight - 1);
    return layout_.width() <= box_.x + TextLayout::tolerance && inkHeight <= box_.y + TextLayout::tolerance;
}

void TextBlock::cutWithEllipsis() {
    const auto keep = [this](std::size_t count) {
        shown_.assign(letters_.begin(), letters_.begin() + static_cast<std::ptrdiff_t>(count));
        // The ellipsis takes the colour of the last letter kept, or none where no letter is.
        shown_.push_back({ellipsis, count > 0 ? shown_.back().color : std::nullopt});
        layOut();
    };
    // A box that is lower than one line still shows one.
    const auto fits = [this] {
        return fitsBox() || (layout_.lines().size() == 1 && layout_.width() <= box_.x);
    };
    if (fits()) return;

    std::size_t fitting = 0, tooMany = letters_.size();
    // Halves the range between a count taken to fit and one known not to. Of 10 letters where 6
    // fit, it tries 5, 7 and 6. Zero is never tried, so the ellipsis alone is shown even where it
    // is too wide.
    while (fitting + 1 < tooMany) {
        const std::size_t middle = (fitting + tooMany) / 2;
        keep(middle);
        (fits() ? fitting : tooMany) = middle;
    }
    // The last count tried may have been too many, so the best one is laid out again.
    keep(fitting);
}

Vec2 TextBlock::startOf(std::size_t line) const {
    // Negative where the text is larger than its box, which then sticks out on the sides that the
    // alignment leaves free. With 40 to spare in height and an `align.y` of 0.5, the first line
    // starts at -20.
    const Vec2 spare = box_ - Vec2(layout_.lines()[line].width, heightOf(layout_.lines().size(), size_));
    return {spare.x * style_.align.x + layout_.lines()[line].indent,
            -spare.y * (1 - style_.align.y) - static_cast<float>(line) * linePitch()};
}

std::span<const TextBlock::Quad> TextBlock::quads(float pixelScale) {
    fit();
    if (quadScale_ != pixelScale) {
        quads_.clear();
        // Outlines go in before all the faces, so that no outline covers a neighbouring letter.
        if (style_.outline > 0) addQuads(pixelScale, style_.outline);
        addQuads(pixelScale, 0);
        releaseSpareRoom(quads_);
        quadScale_ = pixelScale;
    }
    return quads_;
}

void TextBlock::addQuads(float pixelScale, float outline) {
    Font& face = font();
    for (std::size_t row = 0; row < layout_.lines().size(); ++row) {
        const TextLayout::Line& line = layout_.lines()[row];
        Vec2 pen = startOf(row) - Vec2(0, size_ * Font::baseline);
        for (std::size_t i = line.begin; i < line.end; pen.x += layout_.advance(i++)) {
            Glyph glyph = face.glyph(shown_[i].character, size_ * pixelScale, outline * pixelScale);
            // A glyph without a picture, such as a blank, makes no quad, but the loop still moves
            // the pen past it.
            if (!glyph.texture) continue;
            // Only the drawn position is rounded, not the pen, so errors do not add up along the
            // line. At 2 pixels to the unit, 3.3 becomes pixel 7, or 3.5 units.
            const Vec2 pixel(std::floor(pen.x * pixelScale + 0.5f), std::floor(pen.y * pixelScale + 0.5f));
            glyph.bounds = {(pixel + glyph.bounds.min) / pixelScale, (pixel + glyph.bounds.max) / pixelScale};
            quads_.push_back({std::move(glyph), shown_[i].color, outline > 0});
        }
    }
}

Rect TextBlock::caretAt(std::size_t letter) {
    fit();
    const std::size_t row = layout_.lineOf(letter);
    const TextLayout::Line& line = layout_.lines()[row];
    Vec2 top = startOf(row);
    // Stops at the line's end, so a position past the last letter gives the caret after it.
    for (std::size_t i = line.begin; i < std::min(letter, line.end); ++i) top.x += layout_.advance(i);
    return {top - Vec2(0, size_ * Font::lineHeight), top};
}

std::size_t TextBlock::letterAt(Vec2 point) {
    fit();
    const std::span<const TextLayout::Line> lines = layout_.lines();
    // Points above the first line count as on it, and points below the last line as on the last.
    std::size_t row = 0;
    while (row + 1 < lines.size() && point.y < startOf(row + 1).y) ++row;

    // A caret after the last letter of a wrapped line would be drawn on the next one.
    const bool wrapped = row + 1 < lines.size() && lines[row + 1].begin == lines[row].end;
    const std::size_t last = wrapped ? lines[row].end - 1 : lines[row].end;
    std::size_t letter = lines[row].begin;
    // The caret goes behind a letter once the point is past its middle: for one from 10 to 18,
    // that is beyond 14.
    for (float x = startOf(row).x; letter < last && point.x > x + layout_.advance(letter) / 2;)
        x += layout_.advance(letter++);
    return letter;
}

} // namespace jade
