/*
 * Turns letter positions for the selection, composition and caret into rectangles laid over a
 * text. The marks sit on an unnamed child stretched over the text's node, so buildMesh finds the
 * text on its parent and both share one top left corner. show() stores the positions and restarts
 * the blink, and beforeDraw() asks for a new mesh only when the caret flips between lit and dark.
 */
#include "engine/ui/EditMarks.h"

#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

namespace jade {
namespace {

constexpr double blinkPeriod = 1.0;
constexpr float selectionAlpha = 0.3f;
constexpr float underlineWidth = 1.5f;

/// One rectangle for each line that holds some of the letters.
std::vector<Rect> rectanglesOf(TextBlock& block, EditMarks::Range letters) {
    std::vector<Rect> rectangles;
    for (const TextLayout::Line& line : block.layout().lines()) {
        const std::size_t begin = std::max(letters.begin, line.begin), end = std::min(letters.end, line.end);
        if (begin >= end) continue;
        // caretAt stops where the last letter starts, so its advance is added to cover it.
        const Vec2 lastAdvance(block.layout().advance(end - 1), 0);
        rectangles.push_back({block.caretAt(begin).min, block.caretAt(end - 1).max + lastAdvance});
    }
    return rectangles;
}

} // namespace

EditMarks& EditMarks::on(Text& text) {
    if (const auto found = text.node().getComponentsInChildren<EditMarks>(true); !found.empty())
        return *found.front();
    Node& node = text.node().createChild("");
    node.stretchOverParent();
    return node.addComponent<EditMarks>();
}

void EditMarks::removeFrom(Text& text) {
    for (const EditMarks* marks : text.node().getComponentsInChildren<EditMarks>(true))
        marks->node().destroy();
}

void EditMarks::show(Range selection, Range composition, std::size_t caret) {
    selection_ = selection;
    composition_ = composition;
    caret_ = caret;
    movedAt_ = Clock::instance().realtime();
    invalidateMesh();
}

void EditMarks::beforeDraw() {
    // Time counts from the last show(), so a caret that has just moved begins with the lit half.
    const bool lit = std::fmod(Clock::instance().realtime() - movedAt_, blinkPeriod) < blinkPeriod / 2;
    if (std::exchange(caretLit_, lit) != lit) invalidateMesh();
}

void EditMarks::buildMesh(std::vector<Quad>& mesh, float) {
    const Text& text = node().parent()->get<Text>();
    TextBlock& block = text.block();
    const Vec2 corner = node().rect().at({0, 1});
    const auto add = [&](Vec2 min, Vec2 max, float alpha) {
        mesh.push_back(Quad::of({corner + min, corner + max}, nullptr, {}, text.getColor().withAlpha(alpha)));
    };

    for (const Rect& line : rectanglesOf(block, selection_)) add(line.min, line.max, selectionAlpha);
    for (const Rect& line : rectanglesOf(block, composition_))
        add(line.min, {line.max.x, line.min.y + underlineWidth}, 1);
    const Rect caret = block.caretAt(caret_);
    if (caretLit_) add(caret.min, caret.max + Vec2(caretWidth, 0), 1);
}

} // namespace jade
