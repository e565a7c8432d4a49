#pragma once

#include "component/UIBase.h"
#include "engine/core/Callback.h"

#include <optional>

namespace jade {

struct Pointer;

/// Moves a knob towards a point of the canvas, no further than `radius` from its parent. Gives how far it is
/// out, from -1 to 1 along each axis.
Vec2 moveKnob(Node& knob, Vec2 point, float radius);

/// The stick on the screen. While it is dragged it reports its position in every frame.
class Joystick : public Cell<Joystick> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/Joystick";

    void init(Callback<Vec2> changeCall, Callback<> endDragCall);

private:
    void Update() override;
    void OnDisable() override { centre(); }
    void onDrag(const Pointer& pointer);
    void onRelease(const Pointer& pointer);
    void centre();

    Callback<Vec2> changeCall_;
    Callback<> endDragCall_;
    Ref<Node> knob_;
    std::optional<Vec2> position_; ///< Absent while the stick is not dragged.
};

} // namespace jade
