#pragma once

#include "common/SkillTables.h"
#include "engine/core/Context.h"
#include "engine/core/Geometry.h"

namespace jade {

class Node;

/// Shows on the ground where a skill will land while its button is held and dragged. Offsets are those of the
/// aiming stick, in fractions of its radius.
class CrosshairArea : public Singleton<CrosshairArea> {
public:
    /// Starts aiming. False for a skill that is not aimed, and without a hero.
    static bool init(std::int64_t skillId);
    static void refresh(Vec2 offset, bool visible);
    static void finish(Vec2 offset);
    /// The point of the ground that the last aim chose, once. None when the marker was never shown.
    static std::optional<Vec2> takeTargetPoint() { return std::exchange(instance().targetPoint_, {}); }

private:
    Ref<Node> area_;                     ///< It hangs under the hero.
    std::optional<SkillAim::Mode> mode_; ///< While an aim lasts.
    std::optional<Vec2> targetPoint_;
};

} // namespace jade
