// Where the buttons of the activity bar lead.

#include "module/mainUI/btnActivity.h"

#include "engine/ui/Button.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/crossServer/CrossServerExpedition.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/misc/Tip.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/precious/PreciousPanel.h"
#include "module/recharge/ChargeModel.h"
#include "module/rewardHall/RewardHallPanel.h"
#include "module/shobak/ShobakPanel.h"
#include "module/shop/ShopPanel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {

namespace {

constexpr int expRefiningLevel = 60;
constexpr int monthCardLevel = 10;
constexpr auto firstTopUpGift = "item_sclb";

/// Tells a player who is below it.
bool hasLevel(int level) {
    // The required level itself is enough: for 60, level 59 gets the tip and level 60 passes.
    if (PlayerManager::player().level >= level) return true;
    Tip::show(fmt::format("角色等级{}级开启", level));
    return false;
}

} // namespace

// Ties each button's node path to its handler. The paths must match the prefab's node tree, and a
// new button needs a row here as well as its method.
void btnActivity::bindEntries() {
    using Entry = std::pair<std::string_view, void (btnActivity::*)()>;
    // Every row spells out Entry because a bare braced list of pairs would give the loop no type
    // to deduce.
    for (const auto& [path, handler] : {
             Entry{"btns/fightingBoss", &btnActivity::onFightingBoss},
             Entry{"btns/up/Shop", &btnActivity::onShop},
             Entry{"btns/up/treasureHunt", &btnActivity::onTreasureHunt},
             Entry{"btns/up/rewardHall", &btnActivity::onRewardHall},
             Entry{"btns/up/wonderfulActivities", &btnActivity::onWonderfulActivities},
             Entry{"btns/up/serviceActivities", &btnActivity::onServiceActivities},
             Entry{"btns/up/firstCharge", &btnActivity::onFirstCharge},
             Entry{"btns/down/emperorWar", &btnActivity::onEmperorWar},
             Entry{"btns/down/expedition", &btnActivity::onExpedition},
             Entry{"btns/down/activity", &btnActivity::onActivity},
             Entry{"btns/down/expRefining", &btnActivity::onExpRefining},
             Entry{"btns/down/redEnvelope", &btnActivity::onRedEnvelope},
             Entry{"btns/down/jueban", &btnActivity::onJuebanGift},
             Entry{"yueka", &btnActivity::onYueka},
             Entry{"open", &btnActivity::onOpen},
         })
        find<Button>(path).setClick(this, handler);
}

void btnActivity::onFightingBoss() {
    EventManager::Notify(events::openBattleBoos);
}

void btnActivity::onShop() {
    ShopPanel::open();
}

// Picks the page and sends the request, but does not itself show the panel.
void btnActivity::onTreasureHunt() {
    PreciousPanel::instance().currPage = 1;
    Msg::digsRecord();
}

void btnActivity::onRewardHall() {
    RewardHallPanel::instance().show();
}

void btnActivity::onWonderfulActivities() {
    RechargeFeedback& window = RechargeFeedback::instance();
    // Emptied before the window is shown, so that a menu left there by an earlier caller does not
    // carry over into this opening.
    window.readyOpenMenu.clear();
    window.show();
    Msg::marketActMgrOpenList();
}

void btnActivity::onServiceActivities() {
    NewServerActivityPanel::instance().show();
}

// With a getNum of exactly 1 this only sends a request and shows no panel. Any other value
// requests the gift and VIP data and shows the panel at once, without waiting for replies.
void btnActivity::onFirstCharge() {
    if (ChargeModel::getNum() == 1) {
        Msg::chargestepInfo();
    } else {
        Msg::rewardGiftBagInfo(firstTopUpGift);
        Msg::vipVipInfo();
        FirstChargePanel::instance().show();
    }
    // Runs after either branch, so the button's picture is also brought up to date by a click that
    // showed no panel.
    if (FirstChargePanel::hasGetGift()) changeChargeImage();
}

void btnActivity::onEmperorWar() {
    ShobakPanel::instance().show();
}

void btnActivity::onExpedition() {
    CrossServerExpedition::instance().show();
}

// Only sends the request, as do onRedEnvelope and onJuebanGift; none of them shows a window here.
void btnActivity::onActivity() {
    Msg::activityMgrActInfo();
}

void btnActivity::onExpRefining() {
    if (hasLevel(expRefiningLevel)) Msg::exprefineRefineInfo();
}

void btnActivity::onRedEnvelope() {
    Msg::redpacketReqInfo();
}

void btnActivity::onJuebanGift() {
    Msg::specialchargeInfo();
}

void btnActivity::onYueka() {
    // hasLevel has already shown the tip when it fails, so leaving silently is enough. Neither the
    // request nor the panel follows.
    if (!hasLevel(monthCardLevel)) return;
    Msg::monthCardQuery();
    MonthCardPanel::instance().show();
}

} // namespace jade
