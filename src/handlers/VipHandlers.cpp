// Top-up, VIP and month cards.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/InvestmentPlan.h"
#include "module/firstCharge/DailyChargePanel.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mainUI/btnActivity.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/recharge/ChargeModel.h"
#include "module/userGuide/UserGuideEvents.h"
#include "module/userGuide/UserGuideTables.h"
#include "module/vip/VipPanel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade::Handle {

// Spreads the top-up, VIP and month-card answers over windows, HUD, events and ChargeModel. Some
// answers open their window, others only update it. What later code needs to look up is kept in
// ChargeModel and PlayerManager, so within a handler the order of reads and writes matters.
void chargestepInfo(const server::chargestepInfo& message) {
    DailyChargePanel& window = DailyChargePanel::instance();
    window.show();
    window.chargestepInfo(message.list);
}

void investInfo(const server::investInfo& message) {
    Log::info("investment plan: {} days left, {} taken, can take {}", message.remainDay, message.hasTake,
              message.canTake);
    // The initialisers have to stay in the order in which InvestState declares its fields, as C++
    // requires.
    EventManager::Notify(events::investReceptionMsg, InvestState{.remainDay = message.remainDay,
                                                                 .remainSec = message.remainSec,
                                                                 .hasTake = message.hasTake,
                                                                 .canTake = message.canTake});
}

void monthCardBuy(const server::monthCardBuy&) {
    // The confirmation itself is not read. The new state is asked for and arrives in
    // monthCardQuery below, which sends nothing, so the exchange ends there.
    Msg::monthCardQuery();
}

void monthCardQuery(const server::monthCardQuery& message) {
    // Handed over even while the window is closed; only the live update after it needs the window.
    MonthCardPanel::setMonthCarpData(message.list);
    if (MonthCardPanel* window = MonthCardPanel::ifShown())
        window->monthCardQuery(message.cardId, message.remTime);
}

void monthCardReward(const server::monthCardReward&) {
    Msg::monthCardQuery();
}

void specialchargeInfo(const server::specialchargeInfo& message) {
    SpecialPrintPanel& window = SpecialPrintPanel::instance();
    // Filled before it is shown, so that the window does not appear with an earlier list.
    window.specialchargeInfo(message.list);
    window.show();
}

void specialchargeShowInfo(const server::specialchargeShowInfo& message) {
    EventManager::Notify(events::serverControlBtn, "jueban", message.show);
    ChargeModel::setSpecialShow(message.show);
    // The countdown is given the remaining seconds whatever the value of show.
    MainUI::instance().activityBtns().jueBanStart(message.remainSec);
}

// Both panels work from the same list of taken gifts, so a change has to reach the two of them.
void vipTakeVipGift(const server::vipTakeVipGift& message) {
    VipPanel::vipTakeVipGift(message.takenInfo);
    FirstChargePanel::vipTakeVipGift(message.takenInfo);
}

void vipVipExp(const server::vipVipExp& message) {
    MainUI::instance().isVipExp(message.vipExp);
    ChargeModel::setIsVipExp(message.vipExp);
    // Any value but 0 starts the guide. With 0 only the HUD and the model are updated.
    if (message.vipExp != 0) EventManager::Notify(events::startGuide, vipTrialGuide);
}

void vipVipInfo(const server::vipVipInfo& message) {
    VipPanel::vipVipInfo(message);
    FirstChargePanel::vipVipInfo(message);
    ChargeModel::setChargeCnt(message.chargeCnt);
}

void vipVipLvChange(const server::vipVipLvChange& message) {
    // The level is kept in PlayerManager and in ChargeModel, and this handler has to update both.
    PlayerManager::setVipLv(message.vipLv);
    VipPanel::vipVipLvChange(message.vipLv, message.chargeCnt);
    MainUI& hud = MainUI::instance();
    // Has to run before setVipLv below, while the model still holds the old level. From 0 to 1 it
    // reads 0 and makes the call; from 1 to 2 it does not. After the write, the first rise would
    // be missed.
    if (ChargeModel::getVipLv() == 0) hud.S_showCzlcByFirstVip();
    // Both values are written before the last two HUD calls, so that code reading the model from
    // there finds the new ones.
    ChargeModel::setChargeCnt(message.chargeCnt);
    ChargeModel::setVipLv(message.vipLv);
    hud.changeVipLvImage(message.vipLv);
    hud.isChangeVipLv(message.vipLv);
}

// The client has no use for these.
void chargeRe(const server::chargeRe&) {}
void vipDailyChargeInfo(const server::vipDailyChargeInfo&) {}
void vipTakeDailyChargeGift(const server::vipTakeDailyChargeGift&) {}

} // namespace jade::Handle
