// Activities of a new server.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/noticeWindow/windows/TaskHint.h"

namespace jade::Handle {

void cjlcQuery(const server::cjlcQuery&) {
    notBuiltYet("Handle.cjlcQuery");
}

void serveractBossKillInfo(const server::serveractBossKillInfo&) {
    notBuiltYet("Handle.serveractBossKillInfo");
}

void serveractCreateGuildInfo(const server::serveractCreateGuildInfo&) {
    notBuiltYet("Handle.serveractCreateGuildInfo");
}

void serveractDiamondRankInfo(const server::serveractDiamondRankInfo&) {
    notBuiltYet("Handle.serveractDiamondRankInfo");
}

void serveractDiamondRankList(const server::serveractDiamondRankList&) {
    notBuiltYet("Handle.serveractDiamondRankList");
}

void serveractGiftBagInfo(const server::serveractGiftBagInfo&) {
    notBuiltYet("Handle.serveractGiftBagInfo");
}

void serveractGiftBagLeft(const server::serveractGiftBagLeft& message) {
    TaskHint::instance().serveractGiftBagLeft(message.index, message.canBuy == 1);
}

void serveractLevelRankInfo(const server::serveractLevelRankInfo&) {
    notBuiltYet("Handle.serveractLevelRankInfo");
}

void serveractLevelRankList(const server::serveractLevelRankList&) {
    notBuiltYet("Handle.serveractLevelRankList");
}

void serveractShobakInfo(const server::serveractShobakInfo&) {
    notBuiltYet("Handle.serveractShobakInfo");
}

void serveractSoulBallRankInfo(const server::serveractSoulBallRankInfo&) {
    notBuiltYet("Handle.serveractSoulBallRankInfo");
}

void serveractSoulBallRankList(const server::serveractSoulBallRankList&) {
    notBuiltYet("Handle.serveractSoulBallRankList");
}

void serveractWingRankInfo(const server::serveractWingRankInfo&) {
    notBuiltYet("Handle.serveractWingRankInfo");
}

void serveractWingRankList(const server::serveractWingRankList&) {
    notBuiltYet("Handle.serveractWingRankList");
}

} // namespace jade::Handle
