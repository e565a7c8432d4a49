/*
 * Drives the panels of a multi-floor boss area: the town guide's entry panel, the floor guide's
 * dialog and the side panel shown on the floors. Server messages go in through receive(), clicks
 * are made by node path, and the requests that result are compared in order. sent() also empties
 * its list, so a later check sees only newer requests. The side panel combines the floor record,
 * the Boss table and the bag, and keeps its own countdown between records.
 */
#include "engine/core/Utf8.h"
#include "module/mission/SixSamsaraMission.h"
#include "store/TaskManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

const std::string dialog = "uiLayer/SixSamsaraPanel(Clone)";
const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string view = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/MiniView(Clone)";
constexpr int firstFloor = 261;

// The slot is fixed, so a later call replaces the earlier stack instead of adding to it: after 2
// and then 3 the panel reads 3/3, not 5/3.
BagGrid carried(std::int64_t cnt) {
    return {.grid = "g1", .id = "item_lhl", .index = 1, .cnt = cnt};
}

// hasNextFloor and itemCntNeed are 1 and 3 whatever floor is passed. Where the panel shows
// something else, it has followed the floor's table row.
server::bossLdlh floorRecord(std::int64_t secLeft, std::string floor = "ldlh_1", int bossAlive = 1) {
    return {.bossAlive = bossAlive,
            .hasNextFloor = 1,
            .itemId = "item_lhl",
            .itemCntNeed = 3,
            .secLeft = secLeft,
            .bossConfigId = std::move(floor)};
}

class SixPaths : public InWorld {
protected:
    SixPaths() { newcomer.role.lv = 80; }

    // Fields that an override does not name must keep their values: the second override in the
    // floor guide's test omits enterItemId1, yet one reward is still expected.
    static void setFloor(std::string_view key, std::string_view fields) {
        TableStore::applyOverride("Boss", TableLiteral::parse(fmt::format("{} = {{ {} }}", key, fields)));
    }
};

TEST_F(SixPaths, TheTownGuideHandsOverToTheWayIn) {
    EXPECT_TRUE(TaskManager::openNpcPanel("npc_55"));
    EXPECT_FALSE(shown(dialog));
    ASSERT_TRUE(shown(entry));
    EXPECT_EQ(text(entry + "/name"), "六道轮回");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>10:00-10:30 16:30-17:00 23:00-23:30</color>\n"
              "开启条件：<color=#00ff00>75级</color>");
    EXPECT_EQ(node(entry + "/Content").childCount(), 2);
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{"ldlh_1", 1}));
    EXPECT_FALSE(shown(entry));
}

TEST_F(SixPaths, TheTimesWrapUnderTheFirstOneAndTheSidePanelsValuesStandInOneColumn) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_55"));
    frame();
    Text& condition = node(entry + "/condition").get<Text>();
    // Decoding makes positions count code points, not UTF-8 bytes: the label before the first time
    // is 5 code points but 15 bytes.
    const std::u32string letters = unicode::decode(asDrawn(condition));
    const std::size_t third = letters.find(U"23:00"), first = letters.find(U"10:00");
    // Without the wrap the last time would stand to the right of the first on the same line, and
    // comparing their starts would prove nothing about the indent.
    ASSERT_EQ(condition.block().layout().lineOf(third), 1) << "a line too short for the three";
    EXPECT_NEAR(letterStartAcross(condition, third), letterStartAcross(condition, first), 1)
        << "under the first time, not under the label";

    enterMap(firstFloor);
    receive(floorRecord(300));
    frame();
    EXPECT_THAT(text(view + "/itemName"), testing::EndsWith(">轮回令</color>："));
    EXPECT_EQ(
        startsAcross({&node(view + "/time"), &node(view + "/itemCount"), &node(view + "/bossState")}).size(),
        1u);
    EXPECT_THAT(crowding(node(view)), IsEmpty());
}

TEST_F(SixPaths, AFloorGuideShowsTheRewardsAndWhatTheNextFloorAsks) {
    setFloor("ldlh_2",
             R"(needItemId = "item_lhl", needCnt = { 3 }, enterItemId1 = "item_exp", enterItemCnt1 = 800,
                          enterItemId2 = "item_ym", enterItemCnt2 = 5)");
    receive(server::bagList{.bagEnum = 1, .list = {carried(1)}});
    EXPECT_TRUE(TaskManager::openNpcPanel("npc_57"));
    ASSERT_TRUE(shown(dialog + "/floor"));
    EXPECT_EQ(node(dialog + "/floor/rewards").childCount(), 2);
    EXPECT_THAT(text(dialog + "/floor/condition"), HasSubstr(">轮回令</color>*3\n(已有1个)"));
    // One token of the three is carried, and the request goes out all the same; the client shows
    // the shortage but does not block the click.
    click(dialog + "/floor/goOn");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{"ldlh_2", 1})) << "the server counts the items";
    EXPECT_FALSE(shown(dialog));

    setFloor("ldlh_2", R"(needCnt = { 0 }, enterItemId2 = "")");
    TaskManager::openNpcPanel("npc_57");
    EXPECT_FALSE(shown(dialog + "/floor/condition"));
    EXPECT_FALSE(shown(dialog + "/floor/conditionLabel"));
    EXPECT_EQ(node(dialog + "/floor/rewards").childCount(), 1);
}

TEST_F(SixPaths, TheSidePanelRunsOneCountdownFromFloorToFloor) {
    // Each floor's row names the token for the next; the last names none.
    enterMap(firstFloor);
    // Drops whatever entering the map sent, so that the exact list checked after the three clicks
    // holds only their requests.
    sent();
    ASSERT_TRUE(shown(view)) << "empty until the first record";
    receive(floorRecord(300));
    EXPECT_EQ(text(view + "/time"), "00:05:00");
    EXPECT_EQ(text(view + "/itemCount"), "0/3");
    EXPECT_EQ(text(view + "/bossState"), "可击杀");
    // 300 seconds less 10 whole ones is 290, or 00:04:50. Had the second record restarted the
    // countdown, the text would be 00:08:20.
    wait(10.2);
    receive(floorRecord(500));
    EXPECT_EQ(text(view + "/time"), "00:04:50") << "the stay's countdown runs on";

    click(view + "/bossBtn");
    click(view + "/nextFloor");
    click(view + "/leave");
    EXPECT_THAT(sent(), ElementsAre(request::bossGoToBoss{}, request::bossGoToNpc{}, request::fubenLeave{}));
    receive(floorRecord(500, "ldlh_1", 0));
    EXPECT_EQ(text(view + "/bossState"), "已击杀");
    click(view + "/bossBtn");
    EXPECT_THAT(sent(), IsEmpty()) << "no boss to walk to";

    // On the next floor the same panel follows the bag.
    Node* panel = find(view);
    enterMap(firstFloor + 1);
    receive(floorRecord(700, "ldlh_2"));
    EXPECT_EQ(find(view), panel);
    // Only the minutes are compared, since changing maps may take some time. The 700 seconds of
    // the new record would read 00:11:40.
    EXPECT_THAT(text(view + "/time"), HasSubstr("00:04:"));
    receive(server::bagUpdate{.bagEnum = 1, .updateList = {carried(2)}});
    EXPECT_EQ(text(view + "/itemCount"), "2/3");

    receive(floorRecord(500, "ldlh_12"));
    EXPECT_FALSE(shown(view + "/nextFloor")) << "the last floor";
    EXPECT_EQ(text(view + "/itemCount"), "") << "it asks for nothing";

    // Away from the floors the panel forgets them, and back it takes the new stay's time.
    enterMap(2);
    // The bag keeps this change although the panel ignores it while away: the next record shows
    // 3/3 without another bag message.
    receive(server::bagUpdate{.bagEnum = 1, .updateList = {carried(3)}});
    enterMap(firstFloor);
    EXPECT_EQ(find(view), panel);
    EXPECT_EQ(text(view + "/itemCount"), "") << "the old texts stay until a record comes";
    receive(floorRecord(500));
    EXPECT_EQ(text(view + "/time"), "00:08:20");
    EXPECT_EQ(text(view + "/itemCount"), "3/3");
}

TEST_F(SixPaths, ACountdownThatRanOutIsStartedAgain) {
    enterMap(firstFloor);
    receive(floorRecord(2));
    // The countdown stops at zero instead of going negative. Once it has run out, a record's
    // secLeft is taken again, unlike during a running stay.
    wait(3.05);
    EXPECT_EQ(text(view + "/time"), "00:00:00");
    receive(floorRecord(500));
    EXPECT_EQ(text(view + "/time"), "00:08:20");
}

} // namespace
} // namespace jade
