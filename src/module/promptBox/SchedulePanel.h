#pragma once

#include "component/Window.h"

namespace jade {

/// The timed bar of mining and digging.
class SchedulePanel : public Window<SchedulePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/PromptBox/SchedulePanel";
    enum Kind { TYPE_COLLECT = 1, TYPE_TREASURE };

    /// Takes the place of a bar that is running. The callback is called only if the bar fills.
    void show(double totalTime, std::string_view msg, Kind type, Callback<> callback = {});

    Kind typeSchedule = TYPE_COLLECT;

private:
    void tick();

    Callback<> callback_;
    double totalTime_ = 1;
    double startTime_ = 0;
};

} // namespace jade
