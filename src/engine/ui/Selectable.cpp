/*
 * Turns pointer events into a held state, which darkens the inherited tint, and into a click for
 * the derived control.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/DrawList.h"

namespace jade {

using enum PointerEventType;

bool Selectable::wants(PointerEventType type, const Pointer&) const {
    return type == PointerDown || type == PointerUp || type == PointerClick;
}

void Selectable::onPointer(PointerEventType type, const Pointer&) {
    // A release clears held_ even if interactable was switched off during the press.
    if (type == PointerDown || type == PointerUp) held_ = type == PointerDown && interactable;
    if (type == PointerClick && interactable) onClicked();
}

void Selectable::inherit(Inherited& state) const {
    if (held_ && darkensWhenHeld) state.tint = state.tint * Color{0.78f, 0.78f, 0.78f};
}

} // namespace jade
