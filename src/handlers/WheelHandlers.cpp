// Wheels and the mystery shop.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/RechargeFeedback/TurnTable.h"
#include "module/shenmihshandian/MysteriousShop.h"
#include "utils/CarpPrint.h"

#include <fmt/format.h>

namespace jade::Handle {

// Serves two wheels and the mystery shop. The info answer of a wheel is logged, repacked into the
// shared WheelInfo and sent as that wheel's own event; its remaining seconds then go to
// RechargeFeedback under the wheel's name. The result of a turn goes out as a separate event. The
// shop's answer skips the events and goes straight to its page, if that is active.
void luckyTurnTableActInfo(const server::luckyTurnTableActInfo& message) {
    CarpPrint::logModule("luckyTurnTable",
                         fmt::format("topped up {}, spent {}", message.chargeNum, message.consumeNum));
    // This wheel fills XScore and YScore and leaves score at its default; the mystery wheel does
    // the reverse. A listener must read only the fields of its own wheel.
    EventManager::Notify(events::luckyWheelActInfo, WheelInfo{.chargeNum = message.chargeNum,
                                                              .consumeNum = message.consumeNum,
                                                              .XScore = message.XScore,
                                                              .YScore = message.YScore,
                                                              .dayRemain = message.dayRemain,
                                                              .turnRecord = message.turnRecord});
    // WheelInfo carries only the days left, so the seconds have to be passed here. The name is
    // what tells the two wheels apart in this call.
    RechargeFeedback::instance().keepHosted("luckyTurnTable", message.remainSec);
}

void luckyTurnTableTurn(const server::luckyTurnTableTurn& message) {
    // The positions are passed on as they came; turning them into movement is left to the
    // listeners.
    EventManager::Notify(events::luckyWheelTurn, message.posTbl);
}

void mysteryShopInfo(const server::mysteryShopInfo& message) {
    // The page stays active while the events window is hidden; another page deactivates it.
    if (MysteriousShop* page = MysteriousShop::ifShown())
        page->updateData(
            {.list = message.shopRecord, .updateSec = message.updateSec, .remainSec = message.remainSec});
}

void mysteryTurnTableActInfo(const server::mysteryTurnTableActInfo& message) {
    CarpPrint::logModule("mysteryTurnTable",
                         fmt::format("topped up {}, spent {}", message.chargeNum, message.consumeNum));
    // Shares the struct with the lucky wheel but not the event, so the figures of one wheel do not
    // reach the listeners of the other.
    EventManager::Notify(events::mseteryWheelActInfo, WheelInfo{.chargeNum = message.chargeNum,
                                                                .consumeNum = message.consumeNum,
                                                                .score = message.score,
                                                                .dayRemain = message.dayRemain,
                                                                .turnRecord = message.turnRecord});
    // Must use this wheel's own name: with the lucky wheel's, its remaining time would be reported
    // for the other one.
    RechargeFeedback::instance().keepHosted("mysteryTurnTable", message.remainSec);
}

void mysteryTurnTableTurn(const server::mysteryTurnTableTurn& message) {
    // An event of its own again, so that a turn here is not taken for one of the lucky wheel.
    EventManager::Notify(events::mseteryWheelTurn, message.posTbl);
}

} // namespace jade::Handle
