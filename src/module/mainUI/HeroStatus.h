#pragma once

#include "engine/nodes/ScriptBehaviour.h"

#include <cstdint>

namespace jade {

class Orb;
class SkeletonGraphic;

/// Shows the head of a class and sex. An unknown class is a warrior.
void showHeadPortrait(SkeletonGraphic& graphic, int job, int sex);

/// The hero's portrait, level, attack, VIP badge, orbs and experience bar on the main screen.
class HeroStatus : public ScriptBehaviour {
public:
    /// The kinds of `changeHpMp`.
    static constexpr int health = 1, mana = 2;

    void showLevel();
    void showPortrait();
    /// Every report also goes to the automatic use of potions, whether or not the value has changed.
    void changeHpMp(std::int64_t num, std::int64_t maxNum, int tp);
    /// Level 0 leaves the badge of a running trial as it is.
    void showVipBadge(int vipLv);
    /// The badge after `vipExp` has changed.
    void showTrialBadge(int vipLv);

    /// The seconds left of the VIP trial as last received.
    std::int64_t vipExp = 0;

private:
    void Awake() override;
    void updateATK();
    void updateExp();
    void setBadge(std::string_view picture);

    Ref<Orb> healthOrb_;
    Ref<Orb> manaOrb_;
};

} // namespace jade
