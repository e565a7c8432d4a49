/*
 * Sends boss list and score requests to a practice server and reads the answers back from
 * BattleBoosProxy. Each test calls settle() after its requests and before its checks, so that the
 * replies are in the store by then. The steps of the score test build on each other: the trade has
 * to come first, because its gain pays for the promotion.
 */
#include "module/battleBoos/BattleBoosMsg.h"
#include "module/battleBoos/BattleBoosProxy.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

using BossHubServer = OnPracticeServer;

TEST_F(BossHubServer, ListsTheBossesStrongestFirst) {
    BattleBoosMsg::C_KillBoosQuery();
    BattleBoosMsg::C_UserBossQuery();
    settle();
    ASSERT_TRUE(BattleBoosProxy::isExistKillData());
    EXPECT_EQ(BattleBoosProxy::getKillDataByIndex(1)->monsterId, "monster_mjsl_3");
    EXPECT_FALSE(BattleBoosProxy::getKillDataByIndex(1)->mapId.empty());
    ASSERT_TRUE(BattleBoosProxy::isExistUserBossData());
    EXPECT_EQ(BattleBoosProxy::geUserBossDataByIndex(1)->num, 3);
}

TEST_F(BossHubServer, ALevelTradedForScorePaysForTheNextScoreLevel) {
    console("lv 101");
    console("bindmoney 600000");
    BattleBoosMsg::C_BossScoreQuery();
    BattleBoosMsg::C_BossConvertScoreInfo();
    settle();
    EXPECT_EQ(BattleBoosProxy::getBossScoreData()->id, 0);
    EXPECT_EQ(BattleBoosProxy::getConvertGainVal(), 1991000);

    BattleBoosMsg::C_BossConvertScore();
    settle();
    EXPECT_EQ(PlayerManager::player().level, 100);
    EXPECT_EQ(BattleBoosProxy::getCurScore(), 1991000);
    // At level 100 there is nothing left to trade, so the offered gain falls to 0.
    EXPECT_EQ(BattleBoosProxy::getConvertGainVal(), 0);

    BattleBoosMsg::C_PromoteScoreLv();
    settle();
    EXPECT_EQ(BattleBoosProxy::getBossScoreData()->id, 1);
    // The first score level costs 16000, which leaves 1975000 of the traded score.
    EXPECT_EQ(BattleBoosProxy::getCurScore(), 1991000 - 16000);
}

} // namespace
} // namespace jade
