#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/nodes/Component.h"

namespace jade {

/// A control that darkens while it is held. One that is not interactable still stops the pointer, and looks
/// no different: the grey look is `setDisable`, and letting the pointer through is the graphic's `takesHits`.
class Selectable : public Component, public PointerHandler {
public:
    bool wants(PointerEventType type, const Pointer& pointer) const override;
    void onPointer(PointerEventType type, const Pointer& pointer) override;
    void inherit(Inherited& state) const override;

    bool interactable = true;
    /// Off for a whole panel that merely reacts to a click.
    bool darkensWhenHeld = true;

protected:
    virtual void onClicked() {}
    void activityChanged() override { held_ = false; }

private:
    bool held_ = false;
};

} // namespace jade
