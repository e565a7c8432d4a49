#pragma once

#include "wire/AoiRecord.h"

namespace jade {

class GameScene;

/// The records that change nothing and are only seen or heard. Each is skipped when it is out of view.
namespace aoi {

void showSkill(GameScene& scene, Tick frame, const AddSkillMagic& record);
void showHit(GameScene& scene, Tick frame, const SkillHit& record);
void playSound(const GameScene& scene, const Audio& record);

} // namespace aoi
} // namespace jade
