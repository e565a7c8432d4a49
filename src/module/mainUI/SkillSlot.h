#pragma once

#include "engine/nodes/ScriptBehaviour.h"

#include <cstdint>
#include <span>

namespace jade {

class Image;
class UISprite;

/// What one slot of the skill bar shows.
class SkillSlot : public ScriptBehaviour {
public:
    /// 0 while the slot is empty.
    std::int64_t skillId() const { return skillId_; }
    bool holds(std::int64_t skillId) const { return skillId != 0 && skillId == skillId_; }
    /// A skill without a row leaves the slot empty. A running sweep goes on.
    void setSkill(std::int64_t skillId);
    void showBuffGlow(std::span<const std::int64_t> buffIds);
    void startCoolDown(double seconds);
    /// Answers a press.
    void flash();
    void hideIcon();
    void flyIconFrom(const Node& source);

private:
    void Awake() override;
    void sweep(float progress);
    void onIconArrived();

    std::int64_t skillId_ = 0;
    std::string iconPath_;
    Ref<Image> icon_;
    Ref<Image> coolDown_;
    Ref<UISprite> glow_;
};

} // namespace jade
