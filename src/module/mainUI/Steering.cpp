/*
 * Turns joystick positions into one of eight steps for the world's input, and holds the timing
 * rules for presses that come close together.
 */
#include "module/mainUI/Steering.h"

#include "scene/GameInput.h"
#include "utils/Timer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace jade::Steering {

namespace {

constexpr double doublePressSeconds = 0.3;

struct Step {
    int dx, dz;
};

/// Clockwise from up.
constexpr std::array<Step, 8> steps{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

Step nearestStep(Vec2 direction) {
    constexpr double sector = 45, firstBoundary = 22.517;
    const double degrees =
        std::atan2(double(direction.x), double(direction.y)) * 180 / std::numbers::pi + 360;
    return steps.at(std::size_t((degrees + sector - firstBoundary) / sector) % steps.size());
}

} // namespace

void onJoystickChange(Vec2 joystickPos) {
    if (!GameInput::instance().canMove()) {
        GameInput::instance().isSSAheadGo = false;
        return;
    }
    const Step step = nearestStep(joystickPos);
    GameInput::instance().joystick(step.dx, step.dz);
}

void onJoystickEndDrag() {
    GameInput::instance().joystickStop();
    guardGroundTaps();
}

void guardGroundTaps() {
    GameInput::instance().lastJoystickDragTime = Timer::now();
}

bool passesDoublePressGuard(std::optional<double>& lastPress) {
    // A refused press does not move the mark: after one at 0, a press at 0.2 fails but one at 0.4
    // passes.
    if (lastPress && Timer::now() - *lastPress < doublePressSeconds) return false;
    lastPress = Timer::now();
    return true;
}

} // namespace jade::Steering
