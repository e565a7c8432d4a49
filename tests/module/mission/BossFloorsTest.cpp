/*
 * Checks the entry dialogs that NPCs open for boss floors and the treasure dungeon, and the list
 * of boss respawns on the main screen. Most tests feed server messages by hand and compare the
 * requests sent, while the BossFloorServer tests play the same steps against the practice server,
 * set up by console commands. Dialogs and rows are used again between showings, so many checks
 * look for remains of the last one. Reading sent() empties its record.
 */
#include "engine/ui/Text.h"
#include "module/battleBoos/BattleBoosProxy.h"
#include "module/battleBoos/BossRefreshTime.h"
#include "module/mission/ReincarnationMission.h"
#include "scene/MapManager.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

// The boss home, the hall and the treasure dungeon share this one dialog, so the tests tell them
// apart by its name and condition texts.
const std::string shared = "uiLayer/CommonMissionNpc(Clone)";
const std::string temple = "uiLayer/UnknownMission(Clone)";
const std::string rebirth = "uiLayer/ReincarnationMission(Clone)";
const std::string respawns = "mainUILayer/BossRefreshTime(Clone)";

class BossFloors : public InWorld {
protected:
    // Runs before SetUp, as GoogleTest constructs the fixture first. Tests that need another level
    // call reachLevel.
    BossFloors() { newcomer.role.lv = 70; }

    /// The floor cells that a dialog shows, by their names.
    std::vector<std::string> floors(const std::string& dialog) {
        return texts(dialog + "/list/Viewport/Content");
    }
    // Relies on each floor cell showing exactly one text, so that the number of texts is the
    // number of cells. The #n in a path counts from 1, and an empty list gives an empty result.
    std::vector<bool> checks(const std::string& dialog) {
        std::vector<bool> marks;
        for (std::size_t n = 1; n <= floors(dialog).size(); ++n)
            marks.push_back(shown(fmt::format("{}/list/Viewport/Content/#{}/check", dialog, n)));
        return marks;
    }
};

TEST_F(BossFloors, TheBossHomeNamesTheVipLevelOfItsFloorAndWhatLowerLevelsPay) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_48"));
    EXPECT_EQ(text(shared + "/name"), "BOSS之家");
    EXPECT_THAT(text(shared + "/condition"), HasSubstr("开启条件：<color=#00ff00>VIP1</color>"));
    EXPECT_EQ(node(shared + "/Content").childCount(), 2) << "one slot for each of the row's rewards";

    // Opened over the first showing without closing it, so that reward slots left behind would
    // make four.
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_82"));
    EXPECT_THAT(text(shared + "/condition"), HasSubstr("<color=#00ff00>VIP3(VIP1花费200元宝进入 )</color>"));
    EXPECT_EQ(node(shared + "/Content").childCount(), 2) << "the slots of the last showing went back";
    click(shared + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{"bzj_3", 1}));
    EXPECT_FALSE(shown(shared));
}

TEST_F(BossFloors, TheHallLetsInFromLevelSeventyAndSaysSoBelow) {
    reachLevel(69);
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_52"));
    EXPECT_THAT(text(shared + "/condition"), HasSubstr("开启条件：<color=#00ff00>70</color>"));
    // The refusal comes from the client: a toast, no request, and the dialog stays open.
    click(shared + "/enter");
    EXPECT_THAT(toasts(), Contains("等级不足70级"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(shown(shared));

    // The dialog is not opened again, so the level has to be read at the click and not at the
    // opening.
    reachLevel(70);
    click(shared + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{"bzsd_1", 1}));
    EXPECT_FALSE(shown(shared));
}

TEST_F(BossFloors, TheTempleListsTheFloorsOfTheHerosLevelWithTheHighestChosen) {
    struct Case {
        int level;
        std::vector<std::string> floors;
        int chosen;
    };
    // Level 59 is below the first floor's 60, so the list is empty, yet entering still sends floor
    // 1. Level 74 reaches only the floor of 60, and level 90 also the one of 75, which is then
    // chosen.
    for (const Case& c : {Case{59, {}, 1}, Case{74, {"未知神殿一层(60级)"}, 1},
                          Case{90, {"未知神殿一层(60级)", "未知神殿二层(75级)"}, 2}}) {
        SCOPED_TRACE(c.level);
        reachLevel(c.level);
        ASSERT_TRUE(TaskManager::openNpcPanel("npc_50"));
        EXPECT_EQ(floors(temple), c.floors);
        // The chosen floor counts from 1 and the vector from 0.
        if (!c.floors.empty()) EXPECT_TRUE(checks(temple).at(std::size_t(c.chosen - 1)));
        click(temple + "/enter");
        EXPECT_THAT(sent(), ElementsAre(request::bossEnter{"wzsd", c.chosen}));
        EXPECT_FALSE(shown(temple));
    }

    ASSERT_TRUE(TaskManager::openNpcPanel("npc_50"));
    // The hero is still at level 90 from the last case, so floor 2 is chosen at first. The click
    // must move the mark and also the floor that is sent.
    click(temple + "/list/Viewport/Content/#1/bg");
    EXPECT_THAT(checks(temple), ElementsAre(true, false));
    click(temple + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{"wzsd", 1}));
}

TEST_F(BossFloors, TheWordsAndTheButtonOfAFloorDialogStandClearOfItsList) {
    // At level 90 the temple's list has both its floors in it.
    reachLevel(90);
    for (const auto& [npcId, dialog] : {std::pair("npc_50", temple), std::pair("npc_54", rebirth)}) {
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            ASSERT_TRUE(TaskManager::openNpcPanel(npcId));
            frame();
            const Node& box = *node(dialog + "/list").parent();
            // What lies inside the list's box belongs to the list; everything else that can be
            // read must keep at least 4 units away from it.
            for (const auto& [piece, place] : readablePieces(node(dialog)))
                if (!piece->isInside(box))
                    EXPECT_GE(apart(place, box.worldRect()), 4) << piece->path() << " at " << width;
        }
    }
}

TEST_F(BossFloors, RebirthsPickTheOnlyFloorThatMayBeEntered) {
    struct Case {
        std::int64_t zhuan;
        int level, floor;
    };
    // Without a rebirth the level decides: 69 gives floor 1 and 70 gives floor 2. The other cases
    // hold the level at 80 and vary the rebirths, so 1 and 2 both give floor 3, while 11 and 12
    // both give floor 8, the last.
    for (const Case& c : {Case{0, 69, 1}, Case{0, 70, 2}, Case{1, 80, 3}, Case{2, 80, 3}, Case{4, 80, 4},
                          Case{5, 80, 5}, Case{8, 80, 6}, Case{10, 80, 7}, Case{11, 80, 8}, Case{12, 80, 8}})
        EXPECT_EQ(ReincarnationMission::gradeFloor(c.zhuan, c.level), c.floor)
            << c.zhuan << " at " << c.level;

    // Five rebirths give floor 5 by gradeFloor, hence the single mark in the fifth place below.
    PlayerManager::setZhuan(5);
    // These three scrolls are the number that the cost line reports as owned.
    receive(server::bagUpdate{.bagEnum = 1,
                              .updateList = {{.grid = "g1", .id = "item_zssd", .index = 1, .cnt = 3}}});
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_54"));
    EXPECT_EQ(floors(rebirth).size(), 8u);
    EXPECT_THAT(checks(rebirth), ElementsAre(false, false, false, false, true, false, false, false));
    const std::string cells = rebirth + "/list/Viewport/Content/";
    // The floor that may be entered is green; floor 3 stands for the closed ones, which are grey.
    EXPECT_EQ(node(cells + "#5/name").get<Text>().getColor(), Color::rgb(0x00ff00));
    EXPECT_EQ(node(cells + "#3/name").get<Text>().getColor(), Color::rgb(0x606060));
    EXPECT_EQ(text(rebirth + "/cost"), "1、1个转生卷轴，第8层2个转生卷轴(拥有3个)");

    click(cells + "#3/bg");
    EXPECT_TRUE(checks(rebirth).at(4)) << "another floor cannot be chosen";
    click(rebirth + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{"zssd_1", 5}));
}

TEST_F(BossFloors, TheTreasureDungeonOpensOnItsCountEvenWithNoneLeft) {
    // The count itself opens the dialog, with no NPC involved. Even at 0 of 2 the button sends its
    // request and closes the dialog, leaving the refusal to the server.
    receive(server::fubenMiBaoNum{.num = 0});
    ASSERT_TRUE(shown(shared));
    EXPECT_EQ(text(shared + "/name"), "秘宝副本");
    EXPECT_THAT(text(shared + "/condition"), HasSubstr("\n剩余次数：<color=#00ff00>0/2</color>"));
    click(shared + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::fubenEnter{12}));
    EXPECT_FALSE(shown(shared));
}

TEST_F(BossFloors, AnEntryDialogStaysOpenAcrossASceneChangeAndCloseSendsNothing) {
    reachLevel(80);
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_48"));
    // The two dialogs are separate nodes, so the second opens beside the first and both must
    // outlast the change of map.
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_50"));
    enterMap(2);
    EXPECT_TRUE(shown(shared));
    EXPECT_TRUE(shown(temple));
    // Clears what the opening and the change of map have recorded, so that the last check judges
    // the two closings alone.
    sent();
    click(temple + "/close");
    click(shared + "/close");
    EXPECT_FALSE(shown(shared));
    EXPECT_FALSE(shown(temple));
    EXPECT_THAT(sent(), IsEmpty());
}

class RespawnList : public BossFloors {
protected:
    // Finds a row by its place in the list, counted from 1.
    std::string row(int n) { return fmt::format("{}/list/scroll/Viewport/Content/#{}", respawns, n); }
};

TEST_F(RespawnList, CountsEachBossDownAndOffersTheWalkOnceItIsUp) {
    // Each entry gives a name, a position and the seconds left. 3661 is one hour, one minute and
    // one second; 360000 is 100 hours, which must widen the hours and not wrap. Zero replaces the
    // time with the walk button.
    receive(server::bossInfo{
        .list = {{"赤月恶魔", 100, -200, 3661}, {"沃玛教主", 300, 400, 0}, {"牛魔王", -5, 6, 360000}}});
    ASSERT_TRUE(shown(respawns));
    EXPECT_EQ(text(row(1) + "/name"), "赤月恶魔");
    EXPECT_EQ(text(row(1) + "/time"), "01:01:01");
    EXPECT_FALSE(shown(row(1) + "/go"));
    EXPECT_FALSE(shown(row(2) + "/time"));
    EXPECT_TRUE(shown(row(2) + "/go"));
    EXPECT_EQ(text(row(3) + "/time"), "100:00:00");
    wait(1.05);
    EXPECT_EQ(text(row(1) + "/time"), "01:01:00");

    click(row(2) + "/go");
    // A row's background starts the walk as well, even while its boss is still counting down.
    click(row(1) + "/bg");
    EXPECT_THAT(sent(), ElementsAre(request::sceneMove{300, 400}, request::sceneMove{100, -200}));
}

TEST_F(RespawnList, ALaterListInTheSameVisitTakesTheRowsByPlaceAndHidesTheRest) {
    receive(server::bossInfo{.list = {{"赤月恶魔", 1, 1, 5}, {"沃玛教主", 2, 2, 9}}});
    // The shorter list hides the second row at once, but the first row takes its new name only on
    // the next tick. That tick also uses up the single second left, so the walk button appears
    // with it.
    receive(server::bossInfo{.list = {{"牛魔王", 3, 3, 1}}});
    EXPECT_EQ(text(row(1) + "/name"), "赤月恶魔") << "the rows are not built again";
    EXPECT_FALSE(shown(fmt::format("{}/list/scroll/Viewport/Content/2", respawns)));
    wait(1.05);
    EXPECT_EQ(text(row(1) + "/name"), "牛魔王");
    EXPECT_TRUE(shown(row(1) + "/go"));

    enterMap(221);
    EXPECT_FALSE(shown(respawns)) << "scene entry closes it";
    // Three entries need more rows than the two built before; they all appear because closing the
    // list lets it be built again.
    receive(server::bossInfo{.list = {{"祖玛教主", 4, 4, 0}, {"触龙神", 5, 5, 0}, {"白野猪", 6, 6, 0}}});
    EXPECT_EQ(texts(respawns + "/list/scroll").size(), 3u * 2) << "built anew: a name and a caption each";
}

TEST_F(RespawnList, TheToggleFoldsTheListAndTurnsItsPicture) {
    receive(server::bossInfo{.list = {{"赤月恶魔", 1, 1, 5}}});
    click(respawns + "/toggle");
    EXPECT_FALSE(shown(respawns + "/list"));
    EXPECT_EQ(node(respawns + "/toggle").getRotate(), 180);
    EXPECT_EQ(image(respawns + "/toggle"), "UI/MainUI/shrink_Normal");
    // The list is folded by its toggle alone, so new data must not open it.
    receive(server::bossInfo{.list = {{"赤月恶魔", 1, 1, 4}}});
    EXPECT_FALSE(shown(respawns + "/list")) << "a later list leaves it folded";
    click(respawns + "/toggle");
    EXPECT_TRUE(shown(respawns + "/list"));
    EXPECT_EQ(node(respawns + "/toggle").getRotate(), 0);
}

// Does not derive from BossFloors, so the hero is not raised to level 70 here and each test sets
// its level through the console.
class BossFloorServer : public OnPracticeServer {};

TEST_F(BossFloorServer, TheHomeTakesAVipInAndTellsWhenItsBossesAreBack) {
    for (const char* line : {"lv 70", "vip 1"}) console(line);
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_48"));
    click(shared + "/enter");
    settle();
    awaitScene(*this);
    settle();
    EXPECT_EQ(MapManager::instance().getMapId(), 221);
    ASSERT_TRUE(shown(respawns));
    // The number of bosses is the server's affair. Each row shows a name and either a time or a
    // caption, so the texts must come in pairs.
    EXPECT_EQ(texts(respawns + "/list/scroll/Viewport/Content").size() % 2, 0u);
    EXPECT_FALSE(texts(respawns + "/list/scroll/Viewport/Content").empty());
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(BossFloorServer, TheTreasureDungeonCountsItsTwoEntries) {
    console("lv 70");
    // The count is read before each entry, so the rounds expect 2/2 and then 1/2.
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(TaskManager::openNpcPanel("npc_71"));
        settle();
        EXPECT_THAT(text(shared + "/condition"), HasSubstr(fmt::format("{}/2", 2 - entry)));
        click(shared + "/enter");
        settle();
        awaitScene(*this);
        EXPECT_EQ(MapManager::instance().getMapId(), 291);
        // Leaves the dungeon, so that the next round begins outside it.
        console("map 2");
        awaitScene(*this);
    }
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_71"));
    settle();
    EXPECT_THAT(text(shared + "/condition"), HasSubstr("0/2"));
    // The client lets the third attempt through, and the toast brings the refusal.
    click(shared + "/enter");
    settle();
    EXPECT_THAT(toasts(), Contains("今日进入次数已用完"));
}

TEST_F(BossFloorServer, AMadeUpPlayerCanOwnTheNearestBossAndSummonElites) {
    console("lv 90");
    console("map 221 150 0");
    awaitScene(*this);
    wait(1); // The bosses come into sight.
    // The name is made up by the command, so the boss head can be checked for an owner without a
    // second player.
    console("bossowner 路人甲");
    const std::string head = "mainUILayer/BossHead(Clone)";
    ASSERT_TRUE(shown(head));
    EXPECT_THAT(text(head + "/bossAffiliation"), HasSubstr("<color=#FF1803>（归属：路人甲）</color>"));

    console("elite monster_10014 92");
    ASSERT_EQ(BattleBoosProxy::getEliteBossDataLen(), 4u);
    const BossListEntry* summoned = nullptr;
    // The list counts from 1, and the summoned boss may stand anywhere in it, so it is found by
    // its monster id.
    for (std::size_t n = 1; n <= 4; ++n)
        if (BattleBoosProxy::getEliteBossDataByIndex(n)->monsterId == "monster_10014")
            summoned = BattleBoosProxy::getEliteBossDataByIndex(n);
    ASSERT_TRUE(summoned);
    EXPECT_THAT(summoned->mapId, ElementsAre(92));
    // Half an hour, 1800 seconds, compared exactly because the test lets no time pass after the
    // summoning.
    EXPECT_EQ(summoned->remainSec, 30 * 60);
    EXPECT_FALSE(summoned->caller.empty());
}

} // namespace
} // namespace jade
