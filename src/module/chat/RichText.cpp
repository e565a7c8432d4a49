/*
 * Lays out a message by moving a pen across lines of limited width, without drawing anything. Text
 * is cut between characters, images and audio buttons are placed whole, and spaces only move the
 * pen. Each piece keeps the index of its node, so that the nodes are needed again to draw it. Work
 * stops once there is one line more than allowed.
 */
#include "module/chat/RichText.h"

#include "engine/core/Utf8.h"
#include "engine/text/Fonts.h"

namespace jade {
namespace {

// Good for one run, which moves the lines out. There is always a last line to place into, pen_ is
// the room used in it, and top_ starts at 0 and falls below it.
class LineBreaker {
public:
    LineBreaker(float maxWidth, float lineSpace) : maxWidth_(maxWidth), lineSpace_(lineSpace) {}

    RichTextLines run(const RichTextTemplate& nodes) && {
        for (; nodeIndex_ < nodes.size() && !isFull(); ++nodeIndex_) add(nodes[nodeIndex_]);
        // Being full means that a 65th line was opened; it is cut off here, and a message of
        // exactly 64 lines stays whole.
        if (isFull()) lines_.resize(maxRichTextLines);
        return std::move(lines_);
    }

private:
    void add(const RichTextNode& node) {
        switch (node.type) {
        case RichTextType::noramlText:
        case RichTextType::clickText: return addText(node);
        case RichTextType::image:
        case RichTextType::audioButton: return addBox(node);
        case RichTextType::space: return addSpace(node.spaceX);
        }
    }

    void addText(const RichTextNode& node) {
        Font& font = Fonts::instance().body();
        const float height = node.fontSize * Font::lineHeight;
        RichTextPiece piece = startPiece(height);
        // Every character may end a line, a letter or digit in the middle of a word too.
        for (std::string_view rest = node.text; !rest.empty() && !isFull();) {
            const std::string_view from = rest;
            const char32_t character = unicode::takeCharacter(rest);
            // A line break would let a piece spill over the messages below it.
            const bool isControl = character < U' ';
            const float width = font.advance(isControl ? U' ' : character, node.fontSize);
            // With a width of 100 and the pen at 95, a character of 10 wraps. One wider than the
            // whole line is still placed at its start, as wrapping there would only leave an empty
            // line.
            if (!fits(width) && pen_ > 0) {
                // Has to come before newLine, since place adds to the last line.
                closeText(std::move(piece));
                newLine();
                piece = startPiece(height);
            }
            // What was taken off the rest is the character's bytes: 10 before and 7 after give the
            // first 3.
            piece.str += isControl ? " " : from.substr(0, from.size() - rest.size());
            piece.w += width;
            pen_ += width;
        }
        closeText(std::move(piece));
    }

    void closeText(RichTextPiece piece) {
        const float height = piece.h;
        // Nothing was collected if the first character already wrapped; an empty piece would raise
        // the line for no reason.
        if (!piece.str.empty()) place(std::move(piece), height);
    }

    void addBox(const RichTextNode& node) {
        // No line could hold it, so it is left out.
        if (node.width > maxWidth_) return;
        if (!fits(node.width)) newLine();
        RichTextPiece piece = startPiece(node.height);
        piece.w = node.width;
        // The piece keeps its full size, but the line and the pen count less: a width of 40 with
        // an offsetX of 6 moves the pen by 34.
        place(std::move(piece), node.height - node.offsetY);
        pen_ += node.width - node.offsetX;
    }

    // A space that does not fit is used up as a line break, and one wider than a whole line is
    // ignored.
    void addSpace(float width) {
        if (fits(width))
            pen_ += width;
        else if (width <= maxWidth_)
            newLine();
    }

    RichTextPiece startPiece(float height) const {
        return {.nodeIndex = nodeIndex_, .x = pen_, .y = top_, .h = height};
    }

    void place(RichTextPiece piece, float heightInLine) {
        RichTextLine& line = lines_.back();
        line.maxHeight = std::max(line.maxHeight, heightInLine);
        line.createData.push_back(std::move(piece));
    }

    void newLine() {
        // Needs the finished line's final height: after a first line of 24 with a spacing of 4,
        // top_ is -28.
        top_ -= lines_.back().maxHeight + lineSpace_;
        pen_ = 0;
        lines_.emplace_back();
    }

    bool fits(float width) const { return pen_ + width <= maxWidth_; }
    bool isFull() const { return lines_.size() > maxRichTextLines; }

    const float maxWidth_;
    const float lineSpace_;
    RichTextLines lines_{1};
    std::size_t nodeIndex_ = 0;
    float pen_ = 0;
    float top_ = 0;
};

} // namespace

RichTextLines breakIntoLines(const RichTextTemplate& nodes, float maxWidth, float lineSpace) {
    return LineBreaker(maxWidth, lineSpace).run(nodes);
}

} // namespace jade
