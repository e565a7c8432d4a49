/*
 * Tests the soul stone proxy, which holds ten parts of five stones, by feeding it server lists,
 * updates and bag changes and asking what is open, affordable or next. A list replaces what was
 * held and must come before updates. Whether a part is open follows the player record at the time
 * of asking, so a changed level or rebirth count needs no new list. Keys such as 101001 read as
 * part * 100000 + stone * 1000 + level.
 */
#include "manager/CommonEvents.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SoulStone/SoulStoneProxy.h"
#include "support/PlayerTest.h"
#include "utils/CarpPrint.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Proxy = SoulStoneProxy;

class SoulStoneModel : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Level 80 without rebirths opens part 1 and leaves part 2 closed; tests that need more
        // call be() again.
        be(JOB_TAOIST, 80, 0);
    }

    static void be(Job job, int level, int zhuan) {
        PlayerRecord& player = PlayerManager::editPlayer();
        player.job = job;
        player.level = level;
        player.zhuan = zhuan;
    }

    /// Every part, with the given levels of its five stones; parts not named are all at 0.
    void stones(const std::map<int, std::array<std::uint32_t, 5>>& levels) {
        server::soulstoneInfo reply;
        for (int part = 1; part <= Proxy::PART_COUNT; ++part)
            reply.list.push_back(
                tab(part, levels.contains(part) ? levels.at(part) : std::array<std::uint32_t, 5>{}));
        receive(reply);
    }

    static SoulStoneTab tab(int part, const std::array<std::uint32_t, 5>& levels) {
        SoulStoneTab record{.tab = part};
        for (int type = 1; type <= 5; ++type) record.list.push_back({type, levels[type - 1]});
        return record;
    }

    static std::array<std::uint32_t, 5> full() { return {15, 15, 15, 15, 15}; }

    void material(std::int64_t slot, std::string id, std::int64_t cnt) {
        receive(server::bagUpdate{.bagEnum = 1, .updateList = {stack(slot, std::move(id), cnt)}});
    }
};

TEST_F(SoulStoneModel, PartsOpenByLevelAndRebirthOrOnceTheyHaveALevel) {
    EXPECT_FALSE(Proxy::isUnlockBody(1)) << "nothing before the server's list";
    EXPECT_EQ(Proxy::getAllLvTotal(), 0);
    stones({});
    EXPECT_TRUE(Proxy::isUnlockBody(1));
    EXPECT_FALSE(Proxy::isUnlockBody(2));
    be(JOB_TAOIST, 80, 3);
    EXPECT_TRUE(Proxy::isUnlockBody(2));
    // Nine rebirths do not make up for the one missing level.
    be(JOB_TAOIST, 79, 9);
    EXPECT_FALSE(Proxy::isUnlockBody(1));
    stones({{1, {1, 0, 0, 0, 0}}});
    EXPECT_TRUE(Proxy::isUnlockBody(1)) << "a part with a level stays open";

    // The second number matters: 4 with 2 is part 7, 4 with 1 is part 2. A pair that belongs to no
    // part, such as 5 with 1, gives nullopt.
    const std::vector<std::pair<std::array<int, 2>, std::optional<int>>> bodies{
        {{4, 2}, 7}, {{4, 1}, 2}, {{9, 2}, 8}, {{5, 1}, std::nullopt}};
    for (const auto& [worn, part] : bodies) EXPECT_EQ(Proxy::isSoulStoneBody(worn[0], worn[1]), part);
}

TEST_F(SoulStoneModel, StonesWaitForEachOtherInTurn) {
    // Stones rise in turn. With part 1 even at 3, its first stone is next; in part 2 that one is
    // already at 4, so the second may follow.
    stones({{1, {3, 3, 3, 3, 3}}, {2, {4, 3, 3, 3, 3}}});
    be(JOB_TAOIST, 80, 3);
    const auto metIn = [](int part) {
        std::vector<int> met;
        for (int type = 1; type <= 5; ++type)
            if (Proxy::checkFrontId(part, type, Proxy::getLevel(part, type))) met.push_back(type);
        return met;
    };
    EXPECT_THAT(metIn(1), ElementsAre(1));
    EXPECT_THAT(metIn(2), ElementsAre(2));

    stones({{1, {1, 0, 0, 0, 0}}});
    // Stone 1 at level 1 frees stone 2, while stone 3 still waits for stone 2. The test hands out
    // no material, so CAN_ACTIVATE says nothing about the bag.
    EXPECT_EQ(Proxy::getActiveStoneState(1, 1), Proxy::ACTIVATED);
    EXPECT_EQ(Proxy::getActiveStoneState(1, 2), Proxy::CAN_ACTIVATE);
    EXPECT_EQ(Proxy::getActiveStoneState(1, 3), Proxy::LOCKED) << "its turn has not come";
    EXPECT_EQ(Proxy::getActiveStoneState(3, 1), Proxy::LOCKED) << "the part is closed";
}

TEST_F(SoulStoneModel, MaterialsAreEnoughAtTheExactCountAndNoneIsNeededAtTheTop) {
    stones({{1, {1, 0, 0, 0, 0}}, {10, full()}});
    EXPECT_FALSE(Proxy::isExistBodyUp(1));
    // Going on from level 1 takes 15, so 14 are one short.
    material(1, "item_hsjj_sm", 14);
    auto need = Proxy::checkNeedProp(101001);
    EXPECT_FALSE(need.enough);
    EXPECT_EQ(need.held, 14);
    EXPECT_EQ(need.needed, 15);
    EXPECT_EQ(need.name, "生命魂石结晶");
    // Five are enough for stone 2, which stands at 0, so the part can rise although stone 1 is
    // still short.
    material(2, "item_hsjj_wf", 5);
    EXPECT_TRUE(Proxy::isExistBodyUp(1)) << "the physical-defence stone can be activated";

    material(1, "item_hsjj_sm", 15);
    EXPECT_TRUE(Proxy::checkNeedProp(101001).enough);
    // Part 10, stone 5, level 15 is the top: needed is 0, yet enough is false, so a need of 0 does
    // not mean that a rise is possible.
    need = Proxy::checkNeedProp(1005015);
    EXPECT_FALSE(need.enough);
    EXPECT_EQ(need.needed, 0);
    EXPECT_FALSE(Proxy::getNextAttr(10, 5, 15).has_value());
    EXPECT_TRUE(Proxy::isMaxLv(10));
}

TEST_F(SoulStoneModel, UpdatesPlayTheEffectOfTheirKindAndBadStonesAreDropped) {
    std::vector<bool> effects;
    EventManager::AddListener(events::soulStonePlayEffect,
                              [&](bool activated) { effects.push_back(activated); });
    // Reading errors() here also empties it, which the count of six further down relies on.
    receive(server::soulstoneUpInfo{tab(1, {1, 0, 0, 0, 0})});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("before the list")));
    EXPECT_FALSE(Proxy::isExistData());

    stones({{1, {0, 0, 0, 3, 0}}});
    // From 0 to 1 is an activation, true; from 3 to 4 is a rise, false; the repeated record
    // changes nothing and plays nothing.
    receive(server::soulstoneUpInfo{tab(1, {1, 0, 0, 3, 0})});
    receive(server::soulstoneUpInfo{tab(1, {1, 0, 0, 4, 0})});
    receive(server::soulstoneUpInfo{tab(1, {1, 0, 0, 4, 0})});
    EXPECT_THAT(effects, ElementsAre(true, false));
    EXPECT_EQ(Proxy::getLvTotal(1), 5);

    receive(server::soulstoneUpInfo{tab(11, {1, 0, 0, 0, 0})});
    // Type 6 is refused but the good stone beside it is kept. The total is 2 because the list
    // replaced part 1, which stood at 5.
    receive(server::soulstoneInfo{{{.tab = 2, .list = {{6, 3}, {1, 2}}}}});
    EXPECT_EQ(errors().size(), 6u) << "five stones of part 11 and a sixth type";
    EXPECT_EQ(Proxy::getLevel(2, 1), 2);
    EXPECT_EQ(Proxy::getAllLvTotal(), 2);
}

TEST_F(SoulStoneModel, TipsAndValueTextsFollowTheClassAfterALogout) {
    stones({{1, {0, 0, 0, 2, 0}}});
    const auto tips = Proxy::getTipsSoulStoneAttr(1);
    ASSERT_EQ(tips.size(), 5u);
    // A stone at 0 shows in grey what level 1 would give; stone 4 shows its present level 2 in
    // another colour.
    EXPECT_EQ(tips[0].text, "生命魂石（1级）生命:140");
    EXPECT_EQ(tips[0].color, "5D5D5D");
    EXPECT_THAT(tips[3].text, HasSubstr("攻击魂石（2级）道法攻击:"));
    EXPECT_THAT(tips[3].text, HasSubstr(" - "));
    EXPECT_EQ(tips[3].color, "C99500FF");
    EXPECT_EQ(Proxy::getBastAttr(1, 1, 2).name, "生命");
    EXPECT_EQ(Proxy::getBastAttr(1, 1, 2).value, "280");
    EXPECT_EQ(Proxy::getAttachAttr(1).name, "生       命：");
    EXPECT_EQ(Proxy::getAttachAttr(1).value, "0");
    EXPECT_THAT(Proxy::getAttachAttr(4).value, HasSubstr(" - "));

    EXPECT_EQ(Proxy::getTotalLvAttachAttr(1, 1).value, "");
    EXPECT_EQ(Proxy::getTotalLvAttachAttr(1, 4).value, "50 - 100");

    // The attack text depends on the class, so after the clear the same stone must name the attack
    // of the new one.
    EventManager::Notify(events::gameClearData);
    EXPECT_FALSE(Proxy::isExistData());
    be(JOB_MASTER, 80, 0);
    stones({{1, {0, 0, 0, 2, 0}}});
    EXPECT_THAT(Proxy::getTipsSoulStoneAttr(1)[3].text, HasSubstr("攻击魂石（2级）魔法攻击:"));
}

TEST_F(SoulStoneModel, ThePartShownIsTheFirstOpenOneThatIsNotFull) {
    be(JOB_TAOIST, 70, 0);
    stones({});
    EXPECT_EQ(Proxy::findNextBody(), 1) << "every part closed";
    Proxy::findViewId();
    EXPECT_EQ(Proxy::getViewId(), 1);

    // Part 3 is open now. At level 80 with 3 rebirths it closes, and as parts 1 and 2 are full the
    // search falls back to 1.
    be(JOB_TAOIST, 90, 5);
    stones({{1, full()}, {2, full()}});
    EXPECT_EQ(Proxy::findNextBody(), 3);
    be(JOB_TAOIST, 80, 3);
    EXPECT_EQ(Proxy::findNextBody(), 1) << "every open part full, but not all ten";
    std::map<int, std::array<std::uint32_t, 5>> all;
    for (int part = 1; part <= 10; ++part) all[part] = full();
    stones(all);
    EXPECT_EQ(Proxy::findNextBody(), 10);

    // The shop item follows the viewed stone, 133 for stone 5 and 129 for stone 1. Closing forgets
    // the part but sets the stone back to 1.
    Proxy::setViewStoneId(5);
    EXPECT_THAT(Proxy::getSoulStoneShopItems(), ElementsAre(133));
    Proxy::closeClearData();
    EXPECT_EQ(Proxy::getViewId(), std::nullopt);
    EXPECT_EQ(Proxy::getViewStoneId(), 1);
    EXPECT_THAT(Proxy::getSoulStoneShopItems(), ElementsAre(129));
}

TEST_F(SoulStoneModel, TheShippedTablesPassTheSelfCheck) {
    const auto linesOfCheck = [&] {
        // Empties the log, so the second read holds just what the check wrote.
        logLines();
        Proxy::checkConfig();
        return logLines();
    };
    EXPECT_THAT(linesOfCheck(), IsEmpty()) << "silent while the module's log is off";
    CarpPrint::setModuleLogState("SoulStone", true);
    // Stone 1 at level 3 has to wait for stone 5 at level 3, key 105003. The row now points to
    // level 9, and this must be the one finding left once the table lines are filtered out.
    overrideTable("SoulStoneAttrDS", "[101003] = { frontId = 105009 }");
    std::vector<std::string> lines = linesOfCheck();
    std::erase_if(lines, [](const std::string& line) { return line.find("配置表:") != std::string::npos; });
    EXPECT_THAT(lines, ElementsAre(HasSubstr(
                           "魂石前置id环形错误[key:101003][前置id:105009][字段:frontId][正常值:105003]")));
}

} // namespace
} // namespace jade
