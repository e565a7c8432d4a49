// What leaving a role wipes. A feature that is not named here listens for `events::gameClearData`.

#include "module/NoticeSystem/NoticeSystemModel.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/btnActivity.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/precious/PreciousPanel.h"
#include "module/task/TaskProxy.h"
#include "module/task/TaskView.h"
#include "scene/MapManager.h"
#include "store/AchieveManager.h"
#include "store/BagManager.h"
#include "store/FriendManager.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "store/StrengthenManager.h"
#include "store/TaskManager.h"

namespace jade {

void SdkManager::cleanUpPlayerData() {
    instance().isPay = false; // Or the next lost connection would log this role in again.

    PlayerManager::cleanUp();
    AchieveManager::cleanUp();
    BagManager::cleanUp();
    FriendManager::cleanUp();
    MapManager::instance().cleanUp();
    StrengthenManager::cleanUp();
    TaskManager::cleanUp();
    TaskProxy::gameClearData();

    MainUI& hud = MainUI::instance();
    hud.cleanVipBuff();
    hud.activityBtns().clearUp();
    hud.getTaskView().clearData();
    hud.hideNoticeList();

    NoticeSystemModel::clearList();
    RechargeFeedback::clearData();
    PreciousPanel::clearData();
    SpecialPrintPanel::clearDate();
}

} // namespace jade
