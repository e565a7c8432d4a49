#pragma once

#include "engine/nodes/ScriptBehaviour.h"

#include <optional>

namespace jade {

/// The tracker in the stone-tomb maze. It takes the server's news also while it is hidden.
class MazeView : public ScriptBehaviour {
public:
    /// The maze's maps are of three stages: the floors to explore, the last floor, and the boss's chamber.
    void show(int stage);
    /// For every frame in which it is shown.
    void refresh();

    /// `pos` names the picture of the region, if there is one.
    void showExploration(bool isExplored, std::string_view pos);
    void showBoss(bool isAlive);
    void startCountdown(std::int64_t seconds);

private:
    void Awake() override;

    std::optional<std::int64_t> miZhenTime_; ///< When the countdown ends, on the server's clock.
};

} // namespace jade
