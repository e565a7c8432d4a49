/*
 * Holds the last pushed rebirth state and works out from the tables what the next rebirth costs
 * and grants. Everything but the level and class, which come from PlayerManager, rests on turn_,
 * where -1 marks that no push has come yet.
 */
#include "module/rolePanel/Recycle/RecycleProxy.h"

#include "manager/EventManager.h"
#include "module/promptBox/SpeedyEquipPanel.h"
#include "module/rolePanel/Recycle/RecycleEvents.h"
#include "module/rolePanel/RoleTables.h"
#include "store/PlayerManager.h"

namespace jade {

void RecycleProxy::setZhuansheng(std::int64_t zhuan, std::int64_t xiuwei, std::int64_t exchangeCntLeft) {
    RecycleProxy& self = instance();
    // The new count is stored before the bag is checked, so the check already sees it; the old one
    // is kept to tell a rise from a repeat or from the first push.
    const std::int64_t old = std::exchange(self.turn_, zhuan);
    // Pieces that ask for the new rebirth may now be worn.
    if (old != notPushed && old < zhuan) SpeedyEquipPanel::checkBagEquip();
    self.selfStrength_ = xiuwei;
    // The event goes out only on a change, after the new figure is stored. A first push of 0
    // equals the initial value and raises nothing.
    if (exchangeCntLeft != self.exchangeTime_) {
        self.exchangeTime_ = exchangeCntLeft;
        EventManager::Notify(events::recycleStrengthUpdate);
    }
}

std::pair<std::int64_t, std::int64_t> RecycleProxy::getZhuansheng() {
    return {instance().turn_, instance().selfStrength_};
}

int RecycleProxy::getLevel() {
    return PlayerManager::player().level;
}

int RecycleProxy::getMaxLv() {
    // The row count serves as the highest rebirth, which holds while the rows are numbered from 1
    // without gaps.
    return static_cast<int>(excel::Zhuansheng.size());
}

std::int64_t RecycleProxy::getRecycleNeedExp() {
    const std::int64_t turn = instance().turn_;
    // With 10 rows, rebirth 9 still gets the price of row 10, while 10 gives 0. Before the first
    // push -1 + 1 is 0, which also gives 0.
    if (turn >= getMaxLv() || turn + 1 <= 0) return 0;
    const auto row = excel::Zhuansheng.find(static_cast<int>(turn + 1));
    return row ? row->exp : 0;
}

std::pair<AttrRow, AttrRow> RecycleProxy::getRecycleAttr() {
    const std::int64_t turn = instance().turn_;
    const int job = PlayerManager::player().job;
    // Rebirth 0 and the unpushed state grant nothing, so a default row stands in.
    const auto nowRow = turn > 0 ? excel::ZhuanshengAttr.find(zhuanshengKey(job, turn)) : nullptr;
    const AttrRow now = nowRow ? *nowRow : AttrRow{};
    const auto nextRow = excel::ZhuanshengAttr.find(zhuanshengKey(job, turn + 1));
    return {now, nextRow ? *nextRow : now};
}

RowPtr<XiuweiGetRow> RecycleProxy::getStrengthInfo(int level) {
    return excel::ZhuanshengXiuweiGet.find(level);
}

} // namespace jade
