#pragma once

#include "engine/nodes/ScriptBehaviour.h"

#include <optional>

namespace jade {

class Image;
struct Pointer;

/// Aims a skill while its slot is held: the ring with its knob, the cancel mark, and the marker on the map.
/// It follows one finger at a time.
class AimStick : public ScriptBehaviour {
public:
    void press(const Node& slot, std::int64_t skillId, const Pointer& pointer);
    void drag(const Pointer& pointer);
    /// Whether this ends an aim whose skill is to be cast.
    bool release(const Pointer& pointer);

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void finish();
    void keepOnSlot();
    bool hasLastedLongEnough() const;

    Ref<Image> ring_;
    Ref<const Node> slot_; ///< That of the press that is aiming.
    Ref<Node> knob_;
    Ref<Node> cancelMark_;
    std::optional<int> pointerId_; ///< Of the press that is aiming.
    double startPointerDownTime_ = 0;
    Vec2 armCenter_{0};
    Vec2 armOffset_{0};
    bool cancelSkill_ = false;
    bool hasCrosshairArea_ = false;
};

} // namespace jade
