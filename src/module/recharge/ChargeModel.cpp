#include "module/recharge/ChargeModel.h"

#include "manager/EventManager.h"
#include "module/mainUI/MainUIEvents.h"

namespace jade {

void ChargeModel::setFirstCharge(int flag) {
    instance().first_ = flag;
    EventManager::Notify(events::changeChargeImage);
}

} // namespace jade
