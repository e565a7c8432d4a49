// Activity calendar and offline hang-up.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void activityMgrActInfo(const server::activityMgrActInfo&) {
    notBuiltYet("Handle.activityMgrActInfo");
}

void activityMgrEntraceClose(const server::activityMgrEntraceClose&) {
    notBuiltYet("Handle.activityMgrEntraceClose");
}

void activityMgrForeshow(const server::activityMgrForeshow&) {
    notBuiltYet("Handle.activityMgrForeshow");
}

void activityMgrLoginActInfo(const server::activityMgrLoginActInfo&) {
    notBuiltYet("Handle.activityMgrLoginActInfo");
}

void activityMgrTakeActiveReward(const server::activityMgrTakeActiveReward&) {
    notBuiltYet("Handle.activityMgrTakeActiveReward");
}

void offlineQuery(const server::offlineQuery&) {
    notBuiltYet("Handle.offlineQuery");
}

} // namespace jade::Handle
