// Reward hall.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void dailysignSignInfo(const server::dailysignSignInfo&) {
    notBuiltYet("Handle.dailysignSignInfo");
}

void onlinerewardOnlineInfo(const server::onlinerewardOnlineInfo&) {
    notBuiltYet("Handle.onlinerewardOnlineInfo");
}

void onlinerewardSevenDayInfo(const server::onlinerewardSevenDayInfo&) {
    notBuiltYet("Handle.onlinerewardSevenDayInfo");
}

} // namespace jade::Handle
