#pragma once

#include "component/Window.h"
#include "utils/Countdown.h"

#include <optional>

namespace jade {

/// Experience refining: a few refines of gold into experience a day while the server offers them, with the
/// level that the next refine would bring.
class Refine : public Window<Refine> {
public:
    static constexpr auto uiPath = "UI/Prefab/Refine/Refine";

    /// Takes the event's time and today's count, and redraws.
    void exprefineRefineInfo(std::int64_t remainSec, int times);
    /// Takes today's count and redraws, shown or not.
    static void exprefineRefineExp(int times);
    /// Does nothing unless the window is shown.
    static void updateGold();

    /// The level that `gain` more experience brings a player of `level` with `exp` gathered within it.
    static int predictedLevel(int level, std::int64_t exp, std::int64_t gain);

private:
    void onInit() override;
    void countDown(std::int64_t left);
    void setTimes(int times);
    void redraw();
    void onRefine();
    void onClose();

    int totalRefineTimes_ = 0;
    int times_ = 0;
    int nextTime_ = 1;
    std::optional<std::int64_t> remainSec_;
    Countdown countdown_;
};

} // namespace jade
