// Notices.

#include "Handle.h"

#include "manager/EventManager.h"
#include "manager/ModuleRemindManager.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/MsgPanel.h"
#include "module/misc/Tip.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/push/PushPanel.h"
#include "module/recharge/ChargeModel.h"
#include "module/recharge/RechargePanel.h"
#include "module/shop/ShopPanel.h"
#include "store/SdkManager.h"

namespace jade::Handle {
namespace {

// Rows of the notice windows' table.
constexpr auto firstTopUpOffer = "test_1";
constexpr auto vipOffer = "test_2";

// The question is used just for players who have topped up before, and confirming it opens the
// recharge panel. With a charge count of 0 the first top-up window opens instead and the text is
// ignored; with 3 the text is shown.
void offerTopUp(std::string_view question) {
    if (ChargeModel::getChargeCnt() > 0)
        MsgPanel::instance().showVeiw(question, [] { RechargePanel::open(); });
    else
        EventManager::Notify(events::openNoticeWindow, firstTopUpOffer, std::nullopt);
}

} // namespace

void noticeExit(const server::noticeExit&) {
    SdkManager::euitGame();
}

void noticeGain(const server::noticeGain& message) {
    Tip::showGainTip(message.txt);
}

void noticeGainExp(const server::noticeGainExp& message) {
    MainUI::instance().playExpEffect(message.exp);
}

void noticeNotEnoughBindGold(const server::noticeNotEnoughBindGold&) {
    offerTopUp("绑定元宝不足,是否前往充值？");
}

// Leads to the shop and not to a top-up, so it does not go through offerTopUp and asks the same of
// players who have never paid.
void noticeNotEnoughBindMoney(const server::noticeNotEnoughBindMoney&) {
    MsgPanel::instance().showVeiw("绑定金币不足,\n是否前往商城购买绑定金币？", [] { ShopPanel::open(); });
}

void noticeNotEnoughGold(const server::noticeNotEnoughGold&) {
    offerTopUp("元宝不足,是否前往充值？");
}

// Gives a plain tip with nothing to confirm, unlike the other shortages.
void noticeNotEnoughMoney(const server::noticeNotEnoughMoney&) {
    Tip::show("金币不足");
}

void noticeNotEnoughVip(const server::noticeNotEnoughVip&) {
    EventManager::Notify(events::openNoticeWindow, vipOffer, std::nullopt);
}

void privatepushMsg(const server::privatepushMsg& message) {
    // The message is added before the panel is shown, so the panel has it when it appears.
    PushPanel::instance().addPush(message.msgId);
    PushPanel::instance().show();
}

void redPointList(const server::redPointList& message) {
    // The first entry stands for mail: a list that starts with 1 turns the sign on, while 0 or an
    // empty list turns it off. The empty check must come first, since front() on an empty vector
    // is undefined. The reminder manager then gets the whole list, first entry included.
    MainUI::instance().S_showEmailByMsg(!message.list.empty() && message.list.front() == 1);
    ModuleRemindManager::setModuleRemindData(message.list);
}

// The client has no use for this one.
void noticeNotEnoughLv(const server::noticeNotEnoughLv&) {}

} // namespace jade::Handle
