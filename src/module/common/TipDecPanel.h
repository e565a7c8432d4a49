#pragma once

#include "component/Window.h"

namespace jade {

/// The help bubble. It opens beside a control, raises no window events, and closes at the next click
/// anywhere.
///
///     help.setClick(this, [this] { TipDecPanel::instance().viewConfigDec("guildBoss", find<Node>("Help"));
///     });
class TipDecPanel : public Window<TipDecPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Common/TipDecPanel";

    /// A written backslash-n breaks the line.
    void viewDec(float width, std::string_view text, const Node& anchor);
    /// With the text and the width of a row of Lang2.
    void viewConfigDec(const std::string& key, const Node& anchor);
    /// Overrules which of the bubble's corners the last view put at the anchor, until the next view.
    void compelSetPivot(Vec2 pivot);

private:
    void onHide() override;
    void fill(float width, std::string_view text);
    /// Where the corner of the bubble that `pivot` names goes.
    Vec2 pointFor(Vec2 pivot) const;
    Vec2 pivotThatFits() const;
    /// Beside the anchor, where it is now.
    void placeBy(const Node& anchor);
    void placeAt(Vec2 pivot);
    void reset();

    Rect anchor_;                   ///< On the canvas.
    std::optional<Vec2> compelled_; ///< The corner that the caller chose, if it did.
};

} // namespace jade
