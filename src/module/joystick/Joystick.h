#pragma once

#include "component/UIBase.h"
#include "engine/core/Callback.h"

#include <optional>

namespace jade {

struct Pointer;

/// Moves a knob off the centre of its parent, no further than `radius`. Gives how far it is out, from -1 to 1
/// along each axis.
Vec2 moveKnob(Node& knob, Vec2 offset, float radius);

/// The stick on the screen. While it is dragged it reports its position in every frame.
class Joystick : public Cell<Joystick> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/Joystick";

    void init(Callback<Vec2> changeCall, Callback<> endDragCall);

private:
    void Update() override;
    void OnDisable() override { centre(); }
    void onPress();
    void onDrag(const Pointer& pointer);
    void onRelease(const Pointer& pointer);
    void centre();

    Callback<Vec2> changeCall_;
    Callback<> endDragCall_;
    Ref<Node> knob_;
    /// On the canvas, as of the press: a window that opens meanwhile moves the main screen far away.
    Vec2 middle_{0};
    std::optional<Vec2> position_; ///< Absent while the stick is not dragged.
};

} // namespace jade
