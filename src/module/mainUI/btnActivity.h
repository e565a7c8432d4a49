#pragma once

#include "component/UIBase.h"
#include "engine/core/Log.h"

namespace jade {

/// The activity bar.
class btnActivity : public Cell<btnActivity> {
public:
    static constexpr auto uiPath = "UI/Prefab/btnActivity";
    void onInit() { notBuiltYet("btnActivity.onInit"); }
    void changeBtnIcon() { notBuiltYet("btnActivity.changeBtnIcon"); }
    void clearUp() { notBuiltYet("btnActivity.clearUp"); }
    void compelOpen() { notBuiltYet("btnActivity.compelOpen"); }
    void onFightingBoss() { notBuiltYet("btnActivity.onFightingBoss"); }
    void onTreasureHunt() { notBuiltYet("btnActivity.onTreasureHunt"); }
    void onWonderfulActivities() { notBuiltYet("btnActivity.onWonderfulActivities"); }
    void onServiceActivities() { notBuiltYet("btnActivity.onServiceActivities"); }
    void onFirstCharge() { notBuiltYet("btnActivity.onFirstCharge"); }
    void onEmperorWar() { notBuiltYet("btnActivity.onEmperorWar"); }
    void onActivity() { notBuiltYet("btnActivity.onActivity"); }
    void onExpRefining() { notBuiltYet("btnActivity.onExpRefining"); }
    void onRedEnvelope() { notBuiltYet("btnActivity.onRedEnvelope"); }
    void onJuebanGift() { notBuiltYet("btnActivity.onJuebanGift"); }
    void onYueka() { notBuiltYet("btnActivity.onYueka"); }
};

} // namespace jade
