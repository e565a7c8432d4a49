#pragma once

#include "practice/world/Figure.h"

/// What a skill does, for players and monsters alike. Reach, cooldown and mana are the caster's business.
namespace jade::practice::combat {

struct Cast {
    int skillId = 0;
    int level = 1;
    Ref<Figure> target; ///< None for a skill that is aimed at the ground.
    Point aim;
};

/// Shows the cast, and has it land a little later.
void cast(Figure& caster, const Cast& cast);

/// Rolls one blow of `power` times the attacker's strength. `marks` brings the utility and the labels.
void strike(Figure& attacker, Figure& victim, double power, aoi::SkillHit marks = {});

} // namespace jade::practice::combat
