#pragma once

#include "engine/core/Geometry.h"

#include <optional>

/// How the main screen's controls reach the world's input.
namespace jade::Steering {

/// Steers the hero in the nearest of the eight directions. The centre counts as up.
void onJoystickChange(Vec2 joystickPos);
void onJoystickEndDrag();
/// Keeps the release of a control from counting as a tap on the ground.
void guardGroundTaps();
/// False for a press that follows the last one too closely; otherwise it becomes the last one.
bool passesDoublePressGuard(std::optional<double>& lastPress);

} // namespace jade::Steering
