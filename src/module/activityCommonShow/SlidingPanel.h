#pragma once

#include "component/Window.h"
#include "utils/Tweener.h"

namespace jade {

/// What the entry panels of events share: they slide in from the left when they open, and out to the left
/// when they close, from where the template placed them.
template <class T>
class SlidingPanel : public Window<T> {
public:
    static constexpr double slideSeconds = 0.2;
    static constexpr float slideDistance = 438;

    /// Slides in. A slide that runs already goes on beside it.
    void onShowEff() {
        from_ = {oldX_ - slideDistance, oldY_};
        Tweener::add(slideSeconds, {this, &SlidingPanel::slideIn}, nullptr, Tweener::QUAD_EASE_IN_OUT);
    }
    /// Slides out, then hides.
    void onHideEff() {
        Tweener::add(slideSeconds, {this, &SlidingPanel::slideOut}, {this, &SlidingPanel::hideAfterSlide},
                     Tweener::QUAD_EASE_IN_OUT);
    }

protected:
    /// From `onInit`: where both slides start or end. It is kept as seen from the panel's anchor, so that it
    /// follows the screen's edge when the screen changes shape after the panel was built.
    void rememberPosition() {
        const Vec2 old = this->node().anchoredPosition();
        oldX_ = old.x;
        oldY_ = old.y;
    }

private:
    // Both slides end at the height of the anchor, wherever the template put the panel: for the panels at the
    // left edge, its middle.
    void slideIn(float r) { place(from_, {oldX_, 0}, r); }
    void slideOut(float r) { place({oldX_, oldY_}, {oldX_ - slideDistance, 0}, r); }
    void place(Vec2 start, Vec2 end, float r) { this->node().setAnchoredPosition(start + (end - start) * r); }
    void hideAfterSlide() { this->hide(); }

    /// Where the template put the panel, from its anchor.
    float oldX_ = 0, oldY_ = 0;
    Vec2 from_{0};
};

} // namespace jade
