#pragma once

#include "engine/core/Context.h"

#include <optional>
#include <string>

namespace jade {

class UserGuideRootPanel;

/// Runs the tutorial: shows one node at a time, and goes on to the next when its control is tapped. What
/// starts a chain of nodes is up to `UserGuideController`.
class UserGuideFacade : public Singleton<UserGuideFacade> {
public:
    static void init();

    /// The node that was started last, also when it has been closed since; none once its chain has ended.
    std::optional<int> guideId() const { return guideId_; }

    /// While this is off no node starts, for those who steer the client by a script of their own.
    bool isEnabled = true;

private:
    void startGuide(std::optional<int> id) { start(id, std::nullopt); }
    void start(std::optional<int> id, const std::optional<std::string>& guideCom);
    std::optional<int> nextGuide() const;
    void onTap(int id);
    void closeGuideRoot();
    void closeTaskGuide();
    void checkGuideState();
    void updateTimeOutAction(bool isStanding);
    void enterNewScene();
    void gameClearData();

    std::optional<int> guideId_;
    Ref<UserGuideRootPanel> guideRoot_; ///< It may be destroyed with its control's window.
};

} // namespace jade
