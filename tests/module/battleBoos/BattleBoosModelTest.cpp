/*
 * Feeds the boss model with server replies and checks the lists, scores and conditions it derives
 * from them. Replies go in through receive(), and the results are read back from the proxy's
 * static getters, so the order of the calls matters: a later reply replaces the data of an earlier
 * one. Events carry the rest: the tests count announcements, and raise events themselves to close
 * the hub or to travel. Tables are overridden where an expected result would otherwise hang on
 * their content.
 */
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosProxy.h"
#include "support/PlayerTest.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = BoosScoreState;

class BattleBoosModel : public PlayerTest {
protected:
    // Walks a list through the proxy's pair of length and access functions. Positions count from
    // 1, and the entry is dereferenced unchecked, so the access function must return one for each
    // position up to the length.
    template <class Entry>
    static std::vector<std::string> bosses(std::size_t (*length)(), const Entry* (*at)(std::size_t)) {
        std::vector<std::string> ids;
        for (std::size_t i = 1; i <= length(); ++i) ids.push_back(at(i)->boss());
        return ids;
    }
    static std::vector<std::string> killList() {
        return bosses(&BattleBoosProxy::getKillDataLen, &BattleBoosProxy::getKillDataByIndex);
    }
    static std::vector<int> personalList() {
        std::vector<int> ids;
        for (std::size_t i = 1; i <= BattleBoosProxy::getUserBossDataLen(); ++i)
            ids.push_back(BattleBoosProxy::geUserBossDataByIndex(i)->fubenId);
        return ids;
    }
    // Gives each boss the same maps, so that entries differ by id alone and a test can look purely
    // at their order.
    static server::bossQueryKill kills(std::vector<std::string> ids) {
        server::bossQueryKill reply;
        for (std::string& id : ids) reply.list.push_back({std::move(id), {221, 23}});
        return reply;
    }
};

TEST_F(BattleBoosModel, ListsPutTheStrongerKindFirstThenTheLowerRankAndKeepTheServersOrderOtherwise) {
    // Pins the rank of two monsters, so that the orders expected below don't depend on what the
    // table says about them.
    overrideTable("Monster", "monster_10002 = { sort = 48 }, monster_10113 = { sort = 1 }");
    const auto told = countOf(events::updateKillUpdate);
    // The replies arrive shuffled: 10701 and 10101 come third and fourth but must lead the list,
    // while 10001 stays ahead of 10003 as received.
    receive(kills({"monster_10002", "monster_10001", "monster_10701", "monster_10101", "monster_10003"}));
    EXPECT_THAT(killList(), ElementsAre("monster_10701", "monster_10101", "monster_10002", "monster_10001",
                                        "monster_10003"));
    EXPECT_EQ(*told, 1);

    // The personal bosses go by the boss of each dungeon, not by the dungeon's number.
    receive(server::bossforeshowFubenInfo{{{6, 3}, {31, 1}, {19, 2}}});
    EXPECT_THAT(personalList(), ElementsAre(19, 6, 31));
    EXPECT_EQ(BattleBoosProxy::geUserBossDataByIndex(1)->num, 2);

    receive(server::bossforeshowWorldBoss{{{"monster_10001", 3, 10}, {"monster_10706", 0, 0}}});
    EXPECT_EQ(BattleBoosProxy::geFieldDataByIndex(1)->bossId, "monster_10706");
    EXPECT_EQ(BattleBoosProxy::geFieldDataByIndex(2)->maxNum, 10);

    // The elite list is sorted too: the second entry of the reply comes out first. Comparing the
    // whole entry also shows that the fields not named here keep their defaults.
    receive(server::bossQueryVariable{{{"monster_10001", 23, 60, "甲"}, {"monster_10101", 13, 0, "系统"}}});
    const BossListEntry* elite = BattleBoosProxy::getEliteBossDataByIndex(1);
    EXPECT_EQ(*elite, (BossListEntry{.monsterId = "monster_10101", .mapId = {13}, .caller = "系统"}));

    // A reply replaces its list whole, an empty one too.
    receive(kills({}));
    EXPECT_FALSE(BattleBoosProxy::isExistKillData());
    EXPECT_EQ(BattleBoosProxy::getKillDataByIndex(1), nullptr);
    EXPECT_EQ(*told, 2);
}

TEST_F(BattleBoosModel, ABossWithoutARowIsLoggedAndGoesLast) {
    // The unknown boss is received first, so its place at the end comes from sorting. It stays in
    // the list although it can't be ranked.
    receive(kills({"monster_nobody", "monster_10001"}));
    EXPECT_THAT(killList(), ElementsAre("monster_10001", "monster_nobody"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("monster_nobody")));
}

TEST_F(BattleBoosModel, ClosingTheHubForgetsAllButTheElitesAndTheExchange) {
    // Fills all six kinds of data first, so that each check after closing tells cleared from kept
    // and not from never received.
    receive(kills({"monster_10001"}));
    receive(server::bossforeshowWorldBoss{{{"monster_10001", 3, 10}}});
    receive(server::bossforeshowFubenInfo{{{6, 3}}});
    receive(server::bossQueryVariable{{{"monster_10001", 23, 60, "甲"}}});
    receive(server::bossforeshowSuzerainInfo{3, 100});
    receive(server::bossforeshowBossScoreInfo{101, 100});
    // Of the six, the kill list, field bosses, personal bosses and score are dropped. The elites
    // and the exchange data outlive the hub.
    EventManager::Notify(events::closeBattleBoss);
    EXPECT_FALSE(BattleBoosProxy::isExistKillData());
    EXPECT_FALSE(BattleBoosProxy::isExistFieldData());
    EXPECT_FALSE(BattleBoosProxy::isExistUserBossData());
    EXPECT_EQ(BattleBoosProxy::getBossScoreData(), nullptr);
    EXPECT_TRUE(BattleBoosProxy::isExistEliteBossData());
    EXPECT_NE(BattleBoosProxy::getBossScrorConvertData(), nullptr);
}

TEST_F(BattleBoosModel, AScoreChangeBeforeAnyScoreIsAnnouncedButNotKept) {
    const auto changed = countOf(events::updateBoosScoreChange);
    // There is no score record to change yet, so the value 500 is lost: the record stays null and
    // the type reads -1. Listeners are told all the same, which is why the count at the end is 2.
    receive(server::bossforeshowUpdateBossScore{500});
    EXPECT_EQ(BattleBoosProxy::getBossScoreData(), nullptr);
    EXPECT_EQ(BattleBoosProxy::getCurScoreType(), -1);
    // With a record in place, the change overwrites the score of 100 with 700, while the level of
    // 13 still decides the type.
    receive(server::bossforeshowSuzerainInfo{13, 100});
    receive(server::bossforeshowUpdateBossScore{700});
    EXPECT_EQ(BattleBoosProxy::getCurScore(), 700);
    EXPECT_EQ(BattleBoosProxy::getCurScoreType(), 2);
    EXPECT_EQ(*changed, 2);
}

TEST_F(BattleBoosModel, EachLevelAboveTheCurrentOneIsTestedAgainstTheCostOfTheRowBelow) {
    receive(server::bossforeshowSuzerainInfo{1, 50000});
    // Levels up to the current one are "enable", those within reach of the score "complete", and
    // the rest "normal". Level 2 is tested against the cost in row 1, which is the 19000 read
    // below; 50,000 covers it. Level 5 is tested against row 4 and is too dear.
    const std::vector<std::pair<int, State>> cases{{0, State::enable},   {1, State::enable},
                                                   {2, State::complete}, {3, State::complete},
                                                   {4, State::complete}, {5, State::normal}};
    for (const auto& [level, state] : cases) EXPECT_EQ(BattleBoosProxy::getScoreState(level), state) << level;
    EXPECT_EQ(BattleBoosProxy::getNextScoreLv(), 19000);
    EXPECT_THAT(BattleBoosProxy::getScoreLvAttr(),
                ElementsAre(AttrLine{"物理攻击", "10-20"}, AttrLine{"魔法攻击", "10-20"},
                            AttrLine{"道术攻击", "10-20"}));

    // Nothing lies beyond the top level: it costs 0, and a level above it stays out of reach.
    receive(server::bossforeshowSuzerainInfo{48, 99999999});
    EXPECT_EQ(BattleBoosProxy::getNextScoreLv(), 0);
    EXPECT_EQ(BattleBoosProxy::getScoreState(49), State::normal);
}

TEST_F(BattleBoosModel, LevelsAreTradedForScoreFromTheSmallestLevelOfTheTable) {
    // The condition includes its bound: 100 is refused with the reason, and 101 passes with an
    // empty text.
    PlayerManager::editPlayer().level = 100;
    EXPECT_EQ(BattleBoosProxy::isCanConvert(), std::pair(false, std::string("101级以上才能使用")));
    PlayerManager::editPlayer().level = 101;
    EXPECT_EQ(BattleBoosProxy::isCanConvert(), std::pair(true, std::string()));

    // Before any exchange data has arrived the gain is 0, not an error.
    EXPECT_EQ(BattleBoosProxy::getConvertGainVal(), 0);
    // Levels 101 and 120 give the same gain and cost, and one step outside either end gives 0 for
    // both. The two ends are tested because an error by one would show there first.
    for (const auto& [level, gain, cost] : std::vector<std::tuple<int, int, int>>{
             {101, 1991000, 500000}, {120, 1991000, 500000}, {100, 0, 0}, {121, 0, 0}}) {
        receive(server::bossforeshowBossScoreInfo{level, level - 1});
        EXPECT_EQ(BattleBoosProxy::getConvertGainVal(), gain) << level;
        EXPECT_EQ(BattleBoosProxy::getConvertExpend(), cost) << level;
    }
}

TEST_F(BattleBoosModel, FieldBossesNameTheirMapsAndTheirHigherBoss) {
    // Each map name is followed by a space, the last one too, so the trailing space in the
    // expected text is intended.
    EXPECT_EQ(BattleBoosProxy::getAllExistMaps("monster_10017"), "BOSS之家一层 霸者神殿四层 玄冥殿二层 ");
    const std::vector<std::pair<std::string, bool>> cases{{"monster_10006", true},
                                                          {"monster_10005", false},
                                                          {"monster_10706", false},
                                                          {"monster_mjsl_1", false}};
    for (const auto& [boss, higher] : cases)
        EXPECT_EQ(BattleBoosProxy::isExistSuperBoss(boss), higher) << boss;
}

TEST_F(BattleBoosModel, PersonalBossesAskForTheLevelOfTheirMapAnItemAndAMonthCard) {
    // Dungeon 6 is made to ask for two of an item that the player doesn't have. The balance is
    // what is held minus what is needed, 0 - 2 = -2, and the text turns red.
    overrideTable("Fuben", "[6] = { needItemId = 'item_ym', needCnt = 2 }");
    PlayerManager::editPlayer().level = 34;
    EXPECT_EQ(BattleBoosProxy::getFubenLvCap(6), 35);
    // True means that the player falls short: level 34 against the 35 required. The rebirth check
    // beside it reads the same way, and false there means no obstacle.
    EXPECT_TRUE(BattleBoosProxy::isUserBossLvCap(6));
    EXPECT_FALSE(BattleBoosProxy::isUserBossZhuanshenLvCap(6));
    const BossNeedProp need = BattleBoosProxy::getNeedPropInfo(6);
    EXPECT_EQ(need.balance, -2);
    EXPECT_EQ(need.text, "<color=#FF0000FF>2( 拥有0个 )</color>");

    // Dungeon 31 asks for a month card. Dungeon 6 asks for none and gives an empty optional, so
    // test the result before reading it.
    EXPECT_EQ(BattleBoosProxy::getFubenEnterDec(31), "白银月卡");
    EXPECT_EQ(BattleBoosProxy::getFubenCarpId(31)->itemId, "item_byka");
    EXPECT_EQ(BattleBoosProxy::getFubenCarpId(6), std::nullopt);

    // A dungeon that doesn't exist yields -1 for one getter and 0 for the other, and the two calls
    // log a single error between them.
    EXPECT_EQ(BattleBoosProxy::getFubenCap(999), -1);
    EXPECT_EQ(BattleBoosProxy::getFubenLvCap(999), 0);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("副本不存在:999")));
}

TEST_F(BattleBoosModel, TravelGoesThroughTheMapsNpcOrStraightToTheBoss) {
    // Entering by map is turned into the npc of that map, while the boss event passes its boss and
    // map on unchanged. Map 999 has no configuration: it is logged and sends nothing, so two
    // requests remain from three events.
    EventManager::Notify(events::C_NpcEnter, 221);
    EventManager::Notify(events::C_GoToBoss, std::string("monster_10001"), 23);
    EventManager::Notify(events::C_NpcEnter, 999);
    EXPECT_THAT(sent(), ElementsAre(request::bossforeshowGotoNpc{"npc_48", 2},
                                    request::bossforeshowGotoBoss{"monster_10001", 23}));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("场景配置错误:999")));
}

TEST_F(BattleBoosModel, ABossBornIsAnnouncedMapFirst) {
    std::vector<std::pair<int, std::string>> heard;
    // The server names the boss first and the map second, but the event hands them over the other
    // way round. Listeners must take the map as their first argument.
    EventManager::AddListener(events::openBossUpdate,
                              [&](int mapId, const std::string& boss) { heard.emplace_back(mapId, boss); });
    receive(server::bossforeshowBossBorn{"monster_10001", 23});
    EXPECT_THAT(heard, ElementsAre(std::pair(23, std::string("monster_10001"))));
}

} // namespace
} // namespace jade
