#pragma once

#include "engine/core/Context.h"
#include "module/userGuide/UserGuideProxy.h"
#include "wire/Action.h"

namespace jade {

/// Decides when a node of the tutorial starts, and does what its row asks to be done then.
class UserGuideController : public Singleton<UserGuideController> {
public:
    void init();

private:
    void onWindowShown(const std::string& templatePath, const std::string& name);
    void onWindowHidden(const std::string& templatePath, const std::string& name);
    void gameClearData();

    // The watch for a hero who has nothing to do

    void startCheckTask();
    void closeCheckTask();
    void resetCheckToal();
    void checkRoleStopRun();
    void checkStartGuide();

    // The watch that holds the timeout click back while the hero is busy

    void checkStartTaskTimeOut(int guideId);
    void stopCheckTaskTimtOut();
    void checkTaskGuideTimeOut();

    /// It starts full, so that a player who has just come in is shown the way at once.
    int idleCount_ = UserGuideProxy::getMaxCheckTotal();
    bool hasSeenHero_ = false;
    Action lastAction_ = ACTION_STAND;
};

} // namespace jade
