#pragma once

#include "engine/core/Context.h"

#include <functional>
#include <set>

namespace jade {

/// Checks that the control paths of the tutorial, the feature unlocks and the red dots still lead to nodes.
/// It opens seventy screens through the HUD's own handlers, one a second, drops each path that a screen
/// resolves, and at the end logs per table the paths that none did.
class CheckPath : public Singleton<CheckPath> {
public:
    /// Starts a run, or starts it again; the run goes on by the timer for about seventy seconds.
    static void startCheck();

    static constexpr int screenCount = 70;

private:
    struct Screen {
        std::string_view name;
        std::function<void()> openFun;
    };

    static void closeModules();
    void initModuleOpen();
    void readGuideData();
    void readSystemOpenData();
    void readModuleRemindData();
    void openModule();
    void checkTimeOut();
    void printResult() const;

    std::vector<Screen> moduleOpen_;
    std::set<std::string> guidePaths_, systemOpenPaths_, remindPaths_;
    int index_ = 1;
};

} // namespace jade
