#pragma once

#include "engine/ui/Selectable.h"

namespace jade {

/// Picks a number along its width. It fills the image of its child "Fill" and moves its child "Handle";
/// either may be missing. One that is not interactable is a progress bar.
class Slider final : public Selectable {
public:
    Slider() { darkensWhenHeld = false; }

    /// Replaces every listener. Takes what makes a Callback.
    template <class... Parts>
    void setValueChanged(Parts&&... parts) {
        onValueChanged.set({std::forward<Parts>(parts)...});
    }

    double value() const { return value_; }
    /// Held within the range. Listeners hear a change at once.
    void setValue(double value);
    void setValueWithoutNotify(double value);
    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    void setRange(double min, double max);

    bool wants(PointerEventType type, const Pointer& pointer) const override;
    void onPointer(PointerEventType type, const Pointer& pointer) override;

    Signal<double> onValueChanged;
    bool wholeNumbers = false;

private:
    double min_ = 0;
    double max_ = 1;
    double value_ = 0;
};

} // namespace jade
