// Wings, fashion and titles.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void chenghaoQuery(const server::chenghaoQuery&) {
    notBuiltYet("Handle.chenghaoQuery");
}

void shizhuangQuery(const server::shizhuangQuery&) {
    notBuiltYet("Handle.shizhuangQuery");
}

void titleTitleInfo(const server::titleTitleInfo&) {
    notBuiltYet("Handle.titleTitleInfo");
}

void titleUpdateExploit(const server::titleUpdateExploit&) {
    notBuiltYet("Handle.titleUpdateExploit");
}

void wingUpgradeWing(const server::wingUpgradeWing&) {
    notBuiltYet("Handle.wingUpgradeWing");
}

void wingWingInfo(const server::wingWingInfo&) {
    notBuiltYet("Handle.wingWingInfo");
}

// The client has no use for this one.
void titleSetShow(const server::titleSetShow&) {}

} // namespace jade::Handle
