// Bosses.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void bossInfo(const server::bossInfo&) {
    notBuiltYet("Handle.bossInfo");
}

void bossLdlh(const server::bossLdlh&) {
    notBuiltYet("Handle.bossLdlh");
}

void bossQueryKill(const server::bossQueryKill&) {
    notBuiltYet("Handle.bossQueryKill");
}

void bossQueryVariable(const server::bossQueryVariable&) {
    notBuiltYet("Handle.bossQueryVariable");
}

void bossforeshowBossBorn(const server::bossforeshowBossBorn&) {
    notBuiltYet("Handle.bossforeshowBossBorn");
}

void bossforeshowBossScoreInfo(const server::bossforeshowBossScoreInfo&) {
    notBuiltYet("Handle.bossforeshowBossScoreInfo");
}

void bossforeshowFubenInfo(const server::bossforeshowFubenInfo&) {
    notBuiltYet("Handle.bossforeshowFubenInfo");
}

void bossforeshowSuzerainInfo(const server::bossforeshowSuzerainInfo&) {
    notBuiltYet("Handle.bossforeshowSuzerainInfo");
}

void bossforeshowUpdateBossScore(const server::bossforeshowUpdateBossScore&) {
    notBuiltYet("Handle.bossforeshowUpdateBossScore");
}

void bossforeshowWorldBoss(const server::bossforeshowWorldBoss&) {
    notBuiltYet("Handle.bossforeshowWorldBoss");
}

} // namespace jade::Handle
