#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The progress bar of mining and digging.
class SchedulePanel : public Singleton<SchedulePanel> {
public:
    enum Type { TYPE_COLLECT = 1, TYPE_TREASURE };

    static SchedulePanel* ifShown() { return nullptr; }
    void show(double /*totalTime*/, std::string_view /*msg*/, Type) { notBuiltYet("SchedulePanel.show"); }
    void hide() { notBuiltYet("SchedulePanel.hide"); }

    Type typeSchedule = TYPE_COLLECT;
};

} // namespace jade
