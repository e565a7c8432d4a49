#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <optional>
#include <string>

namespace jade {

/// The task that the client may click by itself.
struct AutoTaskData {
    std::string taskId;
    Callback<> clickFun; ///< Does what a tap on the task's row does.
};

/// Remembers the automatic click, from the tracker's redraw to the moment when it is due.
class TaskProxy : public Singleton<TaskProxy> {
public:
    static void setAutoTaskData(std::optional<AutoTaskData> data) {
        instance().autoTaskData_ = std::move(data);
    }
    static std::optional<AutoTaskData> getAutoTaskData() { return instance().autoTaskData_; }

    /// True until the first attempt after a login, which does not click: a hero does not run off as it
    /// arrives.
    static bool isFirstRefreshTask() { return instance().firstRefreshTask_; }
    static void setFirstRefreshTask() { instance().firstRefreshTask_ = false; }

    static void gameClearData() {
        instance().autoTaskData_.reset();
        instance().firstRefreshTask_ = true;
    }

private:
    std::optional<AutoTaskData> autoTaskData_;
    bool firstRefreshTask_ = true;
};

} // namespace jade
