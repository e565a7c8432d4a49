#pragma once

#include "component/Window.h"

#include <string>

namespace jade {

/// Tells that a boss has just been born, under the fighting-boss button of the activity bar, and offers to
/// go there. It goes away ten seconds after the latest announcement.
class BattleBossUpdate : public Window<BattleBossUpdate> {
public:
    static constexpr auto uiPath = "UI/Prefab/BattleBoos/BattleBossUpdate";

    /// Names the map and the boss, and starts the ten seconds again.
    void startView(int mapId, const std::string& bossId);

private:
    void onInit() override;
    void onShow() override;
    void onTimeUp();
    void onMoveBoss();

    int mapId_ = -1;
};

} // namespace jade
