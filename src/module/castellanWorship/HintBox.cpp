/*
 * Asks the player to confirm a gold worship, showing how many are left and what the next one costs
 * and yields. `worshipUpdateInfo` sets the count that both the drawing and the confirmation work
 * from. Confirming sends the request if the gold suffices, and otherwise leads to a recharge or an
 * offer.
 */
#include "module/castellanWorship/HintBox.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/castellanWorship/WorshipTables.h"
#include "module/misc/MsgPanel.h"
#include "module/misc/Tip.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/recharge/ChargeModel.h"
#include "module/recharge/RechargePanel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int goldWorship = 2;
constexpr std::int64_t tenThousand = 10000;
constexpr auto firstTopUpOffer = "test_1";

/// The day's gold worships are the table's rows in order, so the next one is found by how many are left. A
/// count that no row answers, as more than the day holds, has no price.
RowPtr<GoldWorshipRow> nextWorship(int goldNum) {
    const auto rows = static_cast<int>(excel::goldWorship.size());
    if (goldNum <= 0 || goldNum > rows) return nullptr;
    // The keys must run from 1 without gaps. With two rows, two worships left give key 1 and one
    // left gives key 2.
    return excel::goldWorship.find(rows + 1 - goldNum);
}

} // namespace

void HintBox::onInit() {
    find<Button>("Cancel").setClick(this, &HintBox::hide);
    find<Button>("Confirm").setClick(this, &HintBox::onConfirm);
}

void HintBox::worshipUpdateInfo(int goldNum, int worship) {
    goldNum_ = goldNum;
    // A value of 1 closes the box without drawing the new count.
    if (worship == 1) return hide();
    redraw();
}

void HintBox::redraw() {
    Text& price = find<Text>("explain1");
    Text& left = find<Text>("explain2");
    if (goldNum_ <= 0) {
        price.setText("");
        left.setText("今日还可元宝膜拜<color=#FF0000>0</color>次");
        return;
    }
    left.setText(fmt::format("今日还可元宝膜拜{}次", goldNum_));
    const auto row = nextWorship(goldNum_);
    num_ = row ? row->num : 0;
    exp_ = row ? row->exp : 0;
    // The experience is shown in units of ten thousand, and the division drops the rest:
    // 18,805,000 reads as 1880.
    price.setText(row ? fmt::format("花费{}元宝膜拜，可获得{}万经验", num_, exp_ / tenThousand) : "");
}

void HintBox::onConfirm() const {
    if (goldNum_ <= 0) return Tip::show("今日已用完元宝膜拜次数！");
    // Looked up anew from the count, so the price checked is that of the next worship; a count
    // without a row sends nothing.
    const auto row = nextWorship(goldNum_);
    if (!row) return;
    // Gold equal to the price is enough.
    if (PlayerManager::player().gold >= row->num) return Msg::worshipWorship(goldWorship);
    // Short of gold, a player with an earlier charge is asked whether to recharge; one without
    // gets the offer below.
    if (ChargeModel::getChargeCnt() > 0)
        return MsgPanel::instance().showVeiw("元宝不足,是否前往充值？", [] { RechargePanel::open(); });
    EventManager::Notify(events::openNoticeWindow, firstTopUpOffer, std::nullopt);
}

} // namespace jade
