/*
 * Keeps a number within a range and shows it through the fill and the handle. Pointer input and
 * setRange go through setValue, which leaves the storing and drawing to setValueWithoutNotify.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

#include <cmath>

namespace jade {

using enum PointerEventType;

void Slider::setValue(double value) {
    const double before = value_;
    setValueWithoutNotify(value);
    // Compares what was stored after rounding and clamping, so a drag beyond the end does not
    // notify again.
    if (value_ != before) onValueChanged(value_);
}

void Slider::setValueWithoutNotify(double value) {
    if (wholeNumbers) value = std::round(value);
    // A NaN fails the comparison and becomes min_.
    value_ = value > min_ ? std::min(value, max_) : min_;

    const double fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (const Node* fill = find("Fill")) fill->get<Image>().setFillAmount(fraction);
    if (Node* handle = find("Handle")) handle->setAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::setRange(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    setValue(value_);
}

bool Slider::wants(PointerEventType type, const Pointer&) const {
    return interactable && (type == PointerDown || type == Drag);
}

void Slider::onPointer(PointerEventType, const Pointer& pointer) {
    const Rect track = node().rect();
    if (track.empty()) return;
    const double fraction = (node().toLocal(pointer.position).x - track.min.x) / track.size().x;
    setValue(std::lerp(min_, max_, fraction));
}

} // namespace jade
