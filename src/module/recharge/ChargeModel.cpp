#include "module/recharge/ChargeModel.h"

#include "manager/EventManager.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/noticeWindow/windows/TaskHint.h"

namespace jade {

void ChargeModel::setFirstCharge(int flag) {
    instance().first_ = flag;
    EventManager::Notify(events::changeChargeImage);
    // The become-stronger link reads the flag where it is kept, so it needs no copy of it.
    TaskHint::redrawIfShown();
}

void ChargeModel::setExpRefineStat(int state) {
    instance().expRefineStat_ = state;
    TaskHint::redrawIfShown();
}

void ChargeModel::setCrossDay(std::int64_t serverDay) {
    instance().serverDays_ = serverDay;
    TaskHint::redrawIfShown();
}

} // namespace jade
