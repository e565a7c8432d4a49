/*
 * Tests the score and elite tabs of the boss window with a hero of level 100. The score tab
 * combines a ladder of 48 levels, four pages of twelve dots, with a trade of hero levels for
 * score; the elite tab is a list whose rows count down and lead to maps. Tests open a tab, which
 * also clears the requests made on the way, feed in server messages and read the nodes. The ladder
 * must be received before score updates have any effect.
 */
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosScorePanel.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string hub = "uiLayer/BattleBossPanel(Clone)/";
const std::string score = hub + "BattleBossScorePanel(Clone)/";
const std::string elite = hub + "BattleBossElitePanel(Clone)/";
const std::string rows = elite + "list/Viewport/Content";

std::string dot(int page, int number) {
    return fmt::format("{}ladder/pages/page{}/{}/", score, page, number);
}

class BossTabs : public InWorld {
protected:
    // One level short of the 101 that the trade needs. The constructor runs before SetUp, so the
    // value is in place before the test's world is set up.
    BossTabs() { newcomer.role.lv = 100; }

    void openTab(std::string_view tab) {
        context();
        EventManager::Notify(events::openBattleBoos);
        frame();
        click(hub + "toggleGroup/" + std::string(tab));
        frame();
        sent();
    }
    // Stands in for the server's ladder answer: level is the number of levels already bought and
    // points is the score in hand.
    void ladder(int level, std::int64_t points) {
        receive(server::bossforeshowSuzerainInfo{.level = level, .score = points});
        frame();
    }
    /// The dots that offer a promotion, as page and number.
    std::vector<std::pair<int, int>> promotable() {
        std::vector<std::pair<int, int>> found;
        for (int page = 1; page <= 4; ++page)
            for (int number = 1; number <= 12; ++number)
                if (node(dot(page, number) + "promote").GetActive()) found.emplace_back(page, number);
        return found;
    }
    std::vector<bool> arrows() { return {shown(score + "ladder/left"), shown(score + "ladder/right")}; }
    std::size_t shownRows() {
        std::size_t count = 0;
        for (const Node* row : node(rows).children()) count += row->GetActive() ? 1 : 0;
        return count;
    }
    // The first entry names the system as its caller and the others a player, which gives both
    // kinds of caller text. A remaining time of 0 marks an elite that does not expire.
    server::bossQueryVariable elites(int count, std::int64_t remainSec = 90) {
        server::bossQueryVariable list;
        for (int n = 1; n <= count; ++n)
            list.list.push_back(
                {fmt::format("monster_{}", 10000 + n), 221, remainSec, n == 1 ? "系统" : "醉卧沙场"});
        return list;
    }
};

TEST_F(BossTabs, TheScoreTabAsksForTheTradeThenTheLadder) {
    context();
    EventManager::Notify(events::openBattleBoos);
    frame();
    sent();
    click(hub + "toggleGroup/score");
    // ElementsAre also fixes the order: the trade is asked for before the ladder.
    EXPECT_THAT(sent(),
                ElementsAre(request::bossforeshowBossScoreInfo{}, request::bossforeshowSuzerainInfo{}));
}

TEST_F(BossTabs, AtTheBottomOnlyTheFirstLevelMayBeBought) {
    openTab("score");
    ladder(0, 20000);
    EXPECT_THAT(promotable(), ElementsAre(std::pair(1, 1)));
    EXPECT_EQ(node(dot(1, 1) + "promote").childCount(), 2u) << "its caption and the glow";
    EXPECT_TRUE(shown(dot(1, 1)));
    EXPECT_FALSE(shown(dot(2, 1)));
    EXPECT_THAT(arrows(), ElementsAre(false, false));
    EXPECT_EQ(text(score + "ladder/nextScore"), "16000");
    // The score's colour tells whether it pays for the next level: 20000 covers 16000 and is pale,
    // while 100 at level 3 is red further down.
    EXPECT_EQ(text(score + "ladder/score"), "<color=#FFF3CDFF>20000</color>");
    EXPECT_THAT(texts(score + "attrs/lines"), IsEmpty());
    EXPECT_TRUE(shown(score + "attrs/none")) << "the empty panel says so";

    ladder(0, 999999);
    EXPECT_THAT(promotable(), ElementsAre(std::pair(1, 1))) << "score for several levels still offers one";
    click(dot(1, 1) + "promote");
    EXPECT_THAT(sent(), ElementsAre(request::bossforeshowUpgradeSuzerain{}));

    ladder(3, 100);
    EXPECT_THAT(promotable(), IsEmpty());
    EXPECT_EQ(text(score + "ladder/score"), "<color=#FE0000FF>100</color>");
    // With three levels bought, dots 1 to 3 are lit and dot 4 is the next one, still dark.
    EXPECT_TRUE(shown(dot(1, 3) + "enable"));
    EXPECT_FALSE(shown(dot(1, 4) + "enable"));
    EXPECT_FALSE(texts(score + "attrs/lines").empty());
    EXPECT_LE(texts(score + "attrs/lines").size(), 6u);
    EXPECT_FALSE(shown(score + "attrs/none"));
}

// Level 12 fills page 1, so the view moves to page 2, where the next level stands. The right arrow
// is missing there because page 3 is not open yet, and the left arrow is missing on page 1.
TEST_F(BossTabs, AFullPageTurnsToTheNextAndTheArrowsStopWhereTheLadderDoes) {
    openTab("score");
    ladder(12, 0);
    EXPECT_TRUE(shown(dot(2, 1)));
    EXPECT_THAT(arrows(), ElementsAre(true, false));
    click(score + "ladder/left");
    EXPECT_TRUE(shown(dot(1, 1)));
    EXPECT_THAT(arrows(), ElementsAre(false, true));
    click(score + "ladder/right");
    EXPECT_TRUE(shown(dot(2, 1)));

    // 48 is four full pages of twelve, so there is no next level to price or to offer.
    ladder(48, 0);
    EXPECT_EQ(text(score + "ladder/nextScore"), "已满级");
    EXPECT_THAT(promotable(), IsEmpty());
}

TEST_F(BossTabs, AScorePushBeforeTheLadderChangesNothing) {
    openTab("score");
    receive(server::bossforeshowUpdateBossScore{.num = 5000});
    EXPECT_EQ(text(score + "ladder/score"), "");
    ladder(0, 10);
    // A score equal to the price is enough, so the update turns 10 points into an offer for the
    // first level.
    receive(server::bossforeshowUpdateBossScore{.num = 16000});
    EXPECT_THAT(promotable(), ElementsAre(std::pair(1, 1)));
}

TEST_F(BossTabs, TheTradeOfALevelOpensAtItsLeastLevel) {
    openTab("score");
    receive(server::bossforeshowBossScoreInfo{});
    EXPECT_EQ(text(score + "convert/prompt"), "101级以上才能使用");
    // The answer carries no level here, yet the panel shows the hero's own level, 100.
    EXPECT_EQ(text(score + "convert/oldLv"), "100");
    click(score + "convert/exchange");
    EXPECT_THAT(toasts(), Contains("101级以上才能使用"));
    // Below level 101 the click ends in a toast and nothing reaches the server.
    EXPECT_THAT(sent(), IsEmpty());

    reachLevel(101);
    receive(server::bossforeshowBossScoreInfo{.curLv = 101, .nextLv = 100});
    EXPECT_EQ(text(score + "convert/oldLv"), "101");
    EXPECT_EQ(text(score + "convert/newLv"), "100");
    EXPECT_EQ(text(score + "convert/gain"), "1991000");
    EXPECT_EQ(text(score + "convert/cost"), "500000");
    click(score + "convert/exchange");
    EXPECT_THAT(sent(), ElementsAre(request::bossforeshowSubLvForBossScore{}));

    click(score + "ladder/buyScore");
    EXPECT_TRUE(shown("uiLayer/ShortcutBuy(Clone)"));
    click(hub + "toggleGroup/elite");
    EXPECT_FALSE(shown("uiLayer/ShortcutBuy(Clone)")) << "leaving the tab puts the popup away";
    EXPECT_FALSE(shown(score));
}

TEST_F(BossTabs, ElitesComeFiveAtOnceThenOneEverySecondFrame) {
    openTab("elite");
    // Five rows exist as soon as the message is handled. The other two need four frames at one row
    // every second frame, so six frames are enough.
    receive(elites(7));
    EXPECT_EQ(shownRows(), 5u);
    frame(6);
    EXPECT_EQ(shownRows(), 7u);

    receive(elites(2));
    // The same six frames pass again, so leftover rows of the longer list would have time to
    // appear.
    frame(6);
    EXPECT_EQ(shownRows(), 2u) << "a second list replaces the first";
    click(hub + "toggleGroup/score");
    click(hub + "toggleGroup/elite");
    EXPECT_THAT(sent(), Contains(request::bossQueryVariable{}));
    // The tab has asked again but no answer has come, so the list has to be empty until then.
    EXPECT_EQ(shownRows(), 0u) << "nothing is drawn from the last list";
}

TEST_F(BossTabs, AnEliteRowCountsDownItsLifeAndLeadsToItsMap) {
    openTab("elite");
    server::bossQueryVariable list = elites(2, 0);
    list.list[1].remainSec = 2;
    list.list[1].mapId = 1; // Where the hero is.
    // An entry with an unknown monster and map, and markup in the caller's name. Its row is still
    // drawn, with name and map blank and the tag's letters kept as text.
    list.list.push_back({"monster_nobody", 999, 5, "<color=red>某人"});
    receive(list);
    errors();
    frame(6);
    const std::string first = rows + "/#1/", second = rows + "/#2/", third = rows + "/#3/";
    EXPECT_EQ(text(first + "caller"), "无");
    EXPECT_EQ(text(first + "time"), "永久");
    EXPECT_EQ(text(second + "time"), "00:00:02");
    EXPECT_EQ(text(third + "name"), "");
    EXPECT_EQ(text(third + "map"), "");
    EXPECT_THAT(texts(third + "caller").front(), HasSubstr("color=red>某人"));
    // Longer than the 2 s of the second row, to show that its clock stops at zero. The first row
    // began at 0 and stays permanent, so a time that has run out and a time that never ran look
    // different.
    wait(3.1);
    EXPECT_EQ(text(second + "time"), "00:00:00");
    EXPECT_EQ(text(first + "time"), "永久");

    click(first + "go");
    EXPECT_THAT(sent(), ElementsAre(request::bossforeshowGotoNpc{"npc_48", 2}));
    click(second + "go");
    EXPECT_THAT(toasts(), Contains("已在该地图中!"));
    // The second elite is on the hero's own map, so the button answers with a toast and sends no
    // travel request.
    EXPECT_THAT(sent(), IsEmpty());
}

} // namespace
} // namespace jade
