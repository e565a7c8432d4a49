#pragma once

#include "engine/ui/Graphic.h"

namespace jade {

class Text;

/// The selection, the line under a composition and the blinking caret, drawn over a text that is being
/// edited.
class EditMarks final : public Graphic {
public:
    static constexpr float caretWidth = 2;

    /// Letters, from `begin` up to but not including `end`.
    struct Range {
        std::size_t begin = 0, end = 0;
    };

    /// The marks of a text, made on a child of it if it has none.
    static EditMarks& on(Text& text);
    static void removeFrom(Text& text);

    void show(Range selection, Range composition, std::size_t caret);

private:
    void beforeDraw() override;
    void buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) override;

    Range selection_;
    Range composition_;
    std::size_t caret_ = 0;
    double movedAt_ = 0; ///< The caret stays lit while it moves.
    bool caretLit_ = true;
};

} // namespace jade
