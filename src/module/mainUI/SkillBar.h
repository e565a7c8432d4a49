#pragma once

#include "engine/nodes/ScriptBehaviour.h"
#include "wire/Forward.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace jade {

class AimStick;
class SkillSlot;
struct Pointer;

/// The eight skill slots on their two pages, and the slide that makes room for the function menu.
class SkillBar : public ScriptBehaviour {
public:
    void setSkills(const server::skillQuick& bar);
    /// Some skills glow while a buff lasts.
    void setBuffs(std::vector<std::int64_t> buffIds);
    /// Starts the sweep of every slot that holds the skill; the time is in seconds.
    void skillCd(std::int64_t skillID, double leftTime);

    /// Leaves the skill's slot looking empty until `flyToQuick` brings its icon.
    void hideSkillIcon(std::int64_t skillID);
    void flyToQuick(const Node& src, std::int64_t skillID);

    /// Goes up when it is at home, and home when it is up.
    void slide();
    void raiseAtOnce();
    /// Goes up, and further than usual from now on.
    void shield();

private:
    void Awake() override;
    void onMoreSkill();
    void turnArrow(float from, float progress);
    void onSwipe(const Pointer& pointer);
    void onPress(int index, const Pointer& pointer);
    void onRelease(int index, const Pointer& pointer);
    void onSkill(int index);
    void cast(std::int64_t skillID);
    void showBuffGlows();
    void moveBetween(float from, float to, float progress);
    void setRaise(float raise);
    /// By its number, from 1.
    SkillSlot& slot(int index) const;
    SkillSlot* firstSlotOf(std::int64_t skillID) const;

    std::vector<Ref<SkillSlot>> slots_;
    Ref<AimStick> aim_;
    std::vector<std::int64_t> buffIds_;
    bool hasQuickBar_ = false;
    bool isFirstPage_ = false;
    std::optional<double> lastCastTime_;

    bool isRaised_ = false;
    float telescopicNum_ = 75;
    Vec2 pageSwitchHome_{0};
};

} // namespace jade
