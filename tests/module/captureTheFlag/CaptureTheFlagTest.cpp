/*
 * Plays the flag battle from the server's wzzcInfo reports to the tracker in the task area, then
 * the NPC that leads into it and the tables behind it. The tracker tests enter the battle map
 * first, deliver a report and read the nodes below the tracker; between reports the clock runs on
 * by itself. The table test needs no world and checks reward bands, item ids and boost positions.
 */
#include "common/MapModule.h"
#include "common/SceneTables.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "module/captureTheFlag/FlagBattleTables.h"
#include "module/mission/BossTables.h"
#include "store/ItemTables.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/CaptureTheFlag(Clone)";
const std::string tip = "uiLayer/CaptureTheFlagTip(Clone)";
constexpr int battleMap = 306;

using CaptureTheFlag = InWorld;

// Builds a report with fixed scores in which just the hero's camp and the permission to go back
// vary. Camp 0 is red and camp 1 is blue, for the hero and for the ranked players alike.
server::wzzcInfo report(int camp, int showBack) {
    return {.secLeft = 245,
            .teamScore = 3,
            .enemyScore = 1,
            .list = {{0, "<color=#00ff00>夜雨</color>", 90}, {1, "风清扬", 80}},
            .myRank = 2,
            .myData = {camp, "星岭霜郎", 80},
            .myFlag = 1,
            .myKill = 2,
            .myDie = 3,
            .myAssist = 4,
            .showBack = showBack};
}

TEST_F(CaptureTheFlag, TheScoreShowsEachCampOnItsOwnCounterAndTheRankingInCampColours) {
    enterMap(battleMap);
    receive(report(1, 1));
    ASSERT_TRUE(shown(tracker));
    // The report speaks of the hero's team and the enemy, the screen of blue and red. With camp 1
    // the 3 goes to blue; the second report has camp 0 and the same 3 moves to red.
    EXPECT_EQ(text(tracker + "/blueFlag"), "3") << "the hero's camp is blue";
    EXPECT_EQ(text(tracker + "/redFlag"), "1");
    // 245 seconds are 4 * 60 + 5, and neither part is padded with a zero.
    EXPECT_EQ(text(tracker + "/time"), "4:5");
    // A tag inside a player's name must appear as typed. The name is therefore made literal before
    // the camp's colour is put around it, or it could recolour itself.
    EXPECT_EQ(text(tracker + "/rankList/rows/1/name"),
              "<color=#FF0000>" + literal("<color=#00ff00>夜雨</color>") + "</color>");
    EXPECT_EQ(text(tracker + "/rankList/rows/2/rank"), "<color=#18C3FF>2</color>");
    EXPECT_THAT(texts(tracker), testing::IsSupersetOf({"1", "2", "3", "4", "星岭霜郎"}));

    receive(report(0, 1));
    EXPECT_EQ(text(tracker + "/redFlag"), "3");
    // Slightly more than one second, so that exactly one tick has passed: 245 becomes 244.
    wait(1.05);
    EXPECT_EQ(text(tracker + "/time"), "4:4");
}

TEST_F(CaptureTheFlag, TheRankingShowsWholeRowsOnly) {
    enterMap(battleMap);
    server::wzzcInfo crowded = report(0, 1);
    // Two rows come with the report and these six make eight, with the camps alternating.
    for (int place = 3; place <= 8; ++place)
        crowded.list.push_back({place % 2, "侠客" + std::to_string(place), 10});
    receive(crowded);
    frame();
    const Rect view = pixelBox(node(tracker + "/rankList"));
    for (int place = 1; place <= 8; ++place) {
        const Rect row = pixelBox(node(tracker + "/rankList/rows/" + std::to_string(place)));
        // A row may lie wholly outside the view or wholly inside it. One that overlaps must equal
        // its own intersection with the view, otherwise its edge is cut.
        if (view.overlaps(row)) EXPECT_EQ(view.intersection(row), row) << "row " << place << " is cut";
    }
}

TEST_F(CaptureTheFlag, TheWayBackIsOnlyAskedForWhileAllowed) {
    enterMap(battleMap);
    // Drops the requests made while entering the map, so that the next read holds the click's
    // request alone.
    sent();
    click(tracker + "/back");
    EXPECT_THAT(sent(), ElementsAre(request::wzzcBack{})) << "allowed until the first report";
    receive(report(0, 0));
    click(tracker + "/back");
    EXPECT_THAT(sent(), IsEmpty());
    // The grey look follows showBack, but it does not block the button: leaving is still possible
    // while going back is not.
    EXPECT_TRUE(node(tracker + "/quit").get<Image>().grey);
    click(tracker + "/quit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{})) << "greyed, it still works";
    receive(report(0, 1));
    EXPECT_FALSE(node(tracker + "/quit").get<Image>().grey);

    click(tracker + "/Tip");
    EXPECT_TRUE(shown(tip));
    click(tip + "/bg");
    EXPECT_FALSE(shown(tip));
}

TEST_F(CaptureTheFlag, TheTimeStopsAtZero) {
    enterMap(battleMap);
    server::wzzcInfo ended = report(0, 1);
    ended.secLeft = 0;
    receive(ended);
    // Two ticks past the end would give a negative time if the countdown did not stop.
    wait(2);
    EXPECT_EQ(text(tracker + "/time"), "0:0");
}

TEST_F(CaptureTheFlag, TheNpcShowsTheFloorsRewardsWithTheirCounts) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_83"));
    frame();
    const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
    ASSERT_TRUE(shown(entry));
    EXPECT_EQ(text(entry + "/name"), "王者战场");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>21:10-21:40</color>\n开启条件：<color=#00ff00>60</color>");
    const auto floor = excel::Boss.at("wzzc");
    // The expected number comes from the shipped row, so this holds whether or not the table names
    // a second reward; the next test forces the case without one.
    EXPECT_EQ(node(entry + "/Content").childCount(), floor->enterItemId2.empty() ? 1 : 2);
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{.id = "wzzc", .pos = 1}));
    EXPECT_FALSE(shown(entry)) << "it does not slide";
}

TEST_F(CaptureTheFlag, AFloorWithoutASecondRewardShowsOne) {
    // The override is in place before the NPC's panel is opened, so that the panel is built from
    // the changed row.
    TableStore::applyOverride("Boss", TableLiteral::parse(R"(wzzc = { enterItemId2 = "" })"));
    TaskManager::openNpcPanel("npc_83");
    frame();
    EXPECT_EQ(node("uiLayer/CommonMissionNpc(Clone)/Content").childCount(), 1);
}

TEST(FlagBattleTables, PayEachRankItsBandAndPutEveryBoostOnOpenGround) {
    Context context;
    EXPECT_EQ(excel::wzzc::awardCamp.at("lose")->cnt2, 5);
    EXPECT_EQ(excel::wzzc::awardPerson.at(0)->itemId1, "item_S_bars");
    struct Band {
        int rank;
        std::int64_t shards, honour;
    };
    // The ranks sit on the edges of the bands, where an error of one would show: 10 still pays 13
    // shards and 25 honour, 11 drops to 12 and 20. The same honour figure is expected in cnt2 and
    // cnt3.
    for (const auto& [rank, shards, honour] :
         {Band{1, 25, 50}, Band{5, 15, 28}, Band{6, 13, 25}, Band{10, 13, 25}, Band{11, 12, 20},
          Band{50, 12, 20}, Band{51, 10, 10}, Band{100, 10, 10}}) {
        const auto row = excel::wzzc::awardPerson.at(rank);
        EXPECT_EQ(std::tuple(row->itemId1, row->cnt1, row->itemId3, row->cnt2, row->cnt3),
                  std::tuple("item_xhzsp", shards, "item_xhonor", honour, honour))
            << rank;
    }
    EXPECT_FALSE(excel::wzzc::awardPerson.find(101));
    // Generic because the two award tables have different row types but share the three item
    // columns.
    const auto expectItems = [](const auto& table) {
        for (const auto& row : table.rows())
            for (const std::string& id : {row->itemId1, row->itemId2, row->itemId3})
                EXPECT_TRUE(excel::Item.contains(id)) << id;
    };
    expectItems(excel::wzzc::awardCamp);
    expectItems(excel::wzzc::awardPerson);

    // The field is found through the Boss row, as its first map, so the boosts are checked against
    // the map that the table really names.
    const auto map = excel::Scene.at(excel::Boss.at("wzzc")->mapId.at(0));
    const MapModule& field = MapModule::load(map->mapFile);
    EXPECT_EQ(excel::wzzc::bufPos.at(12)->x, -1376);
    EXPECT_EQ(excel::wzzc::bufPos.size(), 12);
    // Positions count from the middle of the field, hence the doubling: x = -1376 needs a width
    // above 2752. The wall is looked up last, only for a point already known to be inside.
    for (const auto& [key, point] : excel::wzzc::bufPos)
        EXPECT_TRUE(std::abs(point->x) * 2 < field.width() && std::abs(point->z) * 2 < field.height() &&
                    !field.grounds.isWall(point->x, point->z))
            << key;
}

} // namespace
} // namespace jade
