#pragma once

#include "common/Motion.h"
#include "engine/core/Context.h"

#include <optional>

namespace jade {

/// Turns taps on the map, the movement keys and the stick into wishes to the server. On a slow line it also
/// moves the hero at once, ahead of the answer.
class GameInput : public Singleton<GameInput> {
public:
    /// Asks the server to walk the hero to a point.
    static void walkTo(GroundPoint point);

    /// At the first tick of a scene.
    void init();
    /// Reads this frame's tap and the keys.
    void onFrame();
    /// A tap has hit nothing but the ground.
    void onGroundTap(GroundPoint point);

    /// Whether the hero may be steered now: not in the middle of a blow, nor just after a skill.
    bool canMove() const;
    void onUseSkill();
    /// Steers in one of the eight directions; each component is -1, 0 or 1. Call it for as long as the stick
    /// is held: it sends only what is new.
    void joystick(int dx, int dz);
    void joystickStop();
    void stopSSAheadGo();
    void clearJoystickState();

    /// The point of the ground that was tapped in this frame.
    std::optional<GroundPoint> mousePosition;
    /// The hero is moving by prediction, and the server's runs for it are ignored.
    bool isSSAheadGo = false;
    /// The display clock's tick when steering last ended. Runs that began before it are stale.
    std::optional<Tick> lastStopSSAheadGoFrame;
    /// By the timer's clock. The finger that ends a drag must not also count as a tap.
    double lastJoystickDragTime = 0;

private:
    struct Direction {
        int dx = 0, dz = 0;

        bool operator==(const Direction&) const = default;
    };

    static std::optional<Direction> heldKeys();
    static Direction alongWall(GroundPoint start, Direction direction);
    void readTap();
    void steerByKeys();

    std::optional<Direction> lastDirection_;
    bool wereKeysHeld_ = false;
    double lastUseSkillTime_ = 0;
    std::optional<double> lastPredictedMove_;
    std::optional<double> lastHuntTap_;
};

} // namespace jade
