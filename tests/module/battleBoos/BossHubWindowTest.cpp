/*
 * Drives the boss window through its tabs by clicking nodes and feeding in server messages, then
 * checks the drawn nodes and the requests sent. The kill, field and user tabs share one cell list
 * and one BossContainer, so a test picks a tab, receives that tab's message, lets some frames pass
 * while the cells are built, and then clicks a cell by its monster id. Requests gather until they
 * are read, so many tests call asked() once before the step they measure.
 */
#include "component/UISprite.h"
#include "engine/nodes/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/shop/ShopBuyView.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string hub = "uiLayer/BattleBossPanel(Clone)/";
const std::string view = hub + "BattleBoosViewPanel(Clone)/";
const std::string cells = view + "BossList/Viewport/Content";
const std::string boss = view + "BossContainer/";
const std::string transfers = boss + "killContent/transfer_";
const std::string superBoss = boss + "fieldContent/superBoss/";

server::bossQueryKill::ListEntry killed(int number, std::vector<int> maps) {
    return {fmt::format("monster_{}", 10000 + number), std::move(maps)};
}

class BossHubWindow : public InWorld {
protected:
    // Reading empties the record, so a bare call discards what was sent so far. Scene requests are
    // left out because they belong to the world around the window and would upset the exact lists
    // expected here.
    std::vector<wire::Message> asked() {
        std::vector<wire::Message> requests = sent();
        std::erase_if(requests, [](const wire::Message& each) { return each.name().starts_with("scene"); });
        return requests;
    }
    // Inactive children are skipped, since the content node may hold cells that are not in use; a
    // plain child count could be too high.
    std::vector<Node*> shownCells() {
        std::vector<Node*> rows = node(cells).children();
        std::erase_if(rows, [](const Node* row) { return !row->GetActive(); });
        return rows;
    }
    // Opens the window by its event instead of the HUD button. It also consumes the kill query of
    // the first tab, so that a test starts with no requests waiting.
    void openHub() {
        context();
        EventManager::Notify(events::openBattleBoos);
        frame();
        ASSERT_THAT(asked(), ElementsAre(request::bossQueryKill{}));
    }
    // The frame after the click lets the tab's content change before a test looks at it.
    void clickTab(std::string_view tab) {
        click(hub + "toggleGroup/" + std::string(tab));
        frame();
    }
    std::vector<bool> transfersShown() {
        return {shown(transfers + "1"), shown(transfers + "2"), shown(transfers + "3")};
    }
};

// Four tab clicks give three requests: the first click is on the kill tab, which is already shown,
// so it asks for nothing. Going back to it from the field tab does ask again.
TEST_F(BossHubWindow, AsksAgainOnEachListTabItEntersAndNotForTheOneShown) {
    openAllFeatures();
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/fightingBoss");
    frame();
    EXPECT_THAT(asked(), ElementsAre(request::bossQueryKill{}));
    clickTab("kill");
    clickTab("field");
    clickTab("kill");
    clickTab("user");
    EXPECT_THAT(asked(), ElementsAre(request::bossforeshowWorldBoss{}, request::bossQueryKill{},
                                     request::bossforeshowFubenInfo{}));
}

TEST_F(BossHubWindow, EveryTabButTheChosenOneHasItsCaptionInTheSameColour) {
    openHub();
    clickTab("field");
    const auto colour = [this](std::string_view tab) {
        return node(fmt::format("{}toggleGroup/{}/txtType", hub, tab)).get<Text>().getColor();
    };
    // The chosen tab has to differ from the others; without this check, one colour for all the
    // captions would pass the loop below.
    EXPECT_NE(colour("field"), colour("kill"));
    for (const char* tab : {"user", "score", "elite"}) EXPECT_EQ(colour(tab), colour("kill")) << tab;
}

// Twelve bosses are two more than the ten cells made while the message is handled. The count is
// taken before any frame runs, and the last two cells must be there six frames later.
TEST_F(BossHubWindow, FillsTenCellsAtOnceWithTheFirstChosenAndTheRestOverLaterFrames) {
    openHub();
    std::vector<server::bossQueryKill::ListEntry> list;
    for (int number = 1; number <= 12; ++number) list.push_back(killed(number, {221, 23}));
    receive(server::bossQueryKill{list});
    const std::size_t atOnce = shownCells().size();
    EXPECT_EQ(atOnce, 10u);
    EXPECT_TRUE(shown(cells + "/" + shownCells().front()->name() + "/repulse/select"));
    EXPECT_THAT(text(boss + "refreshTime"), testing::StartsWith("刷新时间："));
    frame(6);
    EXPECT_EQ(shownCells().size(), 12u);

    // A second answer for the shown tab draws the list once, not twice.
    receive(server::bossQueryKill{list});
    frame(6);
    EXPECT_EQ(shownCells().size(), 12u);
}

// The bosses have two, four and no maps, which covers fewer than three, more than three and none.
// The one with four is chosen first, so the next choice also proves that a third button already on
// screen is hidden again.
TEST_F(BossHubWindow, ShowsATransferButtonForEachMapUpToThreeAndTravelsByTheMapsWayIn) {
    openHub();
    receive(server::bossQueryKill{{killed(1, {221, 23}), killed(2, {221, 231, 13, 33}), killed(3, {})}});
    frame(4);
    const std::vector<Node*> rows = shownCells();
    ASSERT_EQ(rows.size(), 3u);
    const auto choose = [&](std::string_view monster) {
        click(cells + "/" + std::string(monster) + "/repulse");
        frame();
    };
    choose("monster_10002");
    EXPECT_EQ(transfersShown(), (std::vector{true, true, true}));
    choose("monster_10001");
    EXPECT_EQ(transfersShown(), (std::vector{true, true, false}));
    EXPECT_EQ(text(transfers + "1/txtTransfer"), "BOSS之家一层( 传 )");
    click(transfers + "1");
    click(transfers + "2");
    // Two buttons of one boss travel differently: map 221 is reached by a request for npc_48, map
    // 23 by a request that names the boss and the map.
    EXPECT_THAT(asked(), ElementsAre(request::bossforeshowGotoNpc{"npc_48", 2},
                                     request::bossforeshowGotoBoss{"monster_10001", 23}));
    choose("monster_10003");
    EXPECT_EQ(transfersShown(), (std::vector{false, false, false}));
}

TEST_F(BossHubWindow, FillsTheHigherBossBarAndLeavesItEmptyWhenNoKillsAreNeeded) {
    openHub();
    clickTab("field");
    asked();
    // The three entries are an ordinary count (3 of 12 fills 0.25 of the bar), a needed count of
    // zero, where a plain division would not give a usable fill, and a boss that has no bar at all
    // although it comes with counts.
    receive(server::bossforeshowWorldBoss{
        {{"monster_10006", 3, 12}, {"monster_10007", 5, 0}, {"monster_10701", 1, 1}}});
    frame(4);
    click(cells + "/monster_10006/repulse");
    EXPECT_EQ(text(superBoss + "sliderTime"), "3/12");
    EXPECT_FLOAT_EQ(node(superBoss + "sliderValue/Fill").get<Image>().fillAmount(), 0.25f);
    click(cells + "/monster_10007/repulse");
    EXPECT_EQ(text(superBoss + "sliderTime"), "5/0");
    EXPECT_FLOAT_EQ(node(superBoss + "sliderValue/Fill").get<Image>().fillAmount(), 0.0f);
    click(cells + "/monster_10701/repulse");
    EXPECT_FALSE(shown(superBoss));
}

// Clicks through ten bosses and measures what is really drawn, as the size of a node alone would
// not show a picture that spills over.
TEST_F(BossHubWindow, EveryKindOfBossFillsItsBoxWithoutLeavingIt) {
    openHub();
    clickTab("field");
    asked();
    // One lord of each look: the serpent, the skeleton, the ox, the scorpion, the toad, the wolf, the
    // guardian, the demon, the boar and the bat.
    const std::vector<std::string> lords = {
        "monster_10001", "monster_10002", "monster_10003", "monster_10004", "monster_10005",
        "monster_10006", "monster_10007", "monster_10009", "monster_10011", "monster_10016"};
    const Rect box = pixelBox(node(boss + "Bg"));
    for (std::size_t i = 0; i < lords.size(); ++i) {
        const std::string& monster = lords[i];
        // True at i = 0 and i = 5, so the ten lords arrive as two lists of five and each clicked
        // cell belongs to the current list.
        if (i % 5 == 0) { // as many as the list shows at once
            server::bossforeshowWorldBoss reply;
            for (std::size_t j = i; j < std::min(i + 5, lords.size()); ++j)
                reply.bossList.push_back({lords[j], 0, 0});
            receive(reply);
            frame(4);
        }
        click(cells + "/" + monster + "/repulse");
        wait(0.2);
        const Rect drawn = drawnBy(*this, node(boss + "Bg/bodyNode").children().at(0)->get<UISprite>());
        // Guards against a body that is missing or tiny, which would otherwise pass the next check
        // with ease.
        EXPECT_GT(drawn.size().y, box.size().y / 2) << monster;
        // The intersection equals the drawn area just when that area lies wholly inside the box.
        EXPECT_EQ(box.intersection(drawn), drawn) << monster;
    }
}

TEST_F(BossHubWindow, EntersAPersonalBossAndOffersTheMonthCardThatIsMissing) {
    openHub();
    clickTab("user");
    asked();
    // Entry 6 has two tries left and turns up as monster_10101 with (2/3); entry 27 has none and
    // turns up as monster_10121 with (0/1).
    receive(server::bossforeshowFubenInfo{{{6, 2}, {27, 0}}});
    frame(4);
    EXPECT_EQ(text(cells + "/monster_10101/repulse/total"), "<color=#00FF00FF>(2/3)</color>");
    EXPECT_EQ(text(cells + "/monster_10121/repulse/total"), "<color=#FF0000FF>(0/1)</color>");
    click(cells + "/monster_10101/repulse");
    click(boss + "userContent/Challenge");
    EXPECT_THAT(asked(), ElementsAre(request::bossEnterMap{401}));
    EXPECT_FALSE(shown(boss + "userContent/enterCondition"));

    click(cells + "/monster_10121/repulse");
    EXPECT_EQ(text(boss + "userContent/enterCondition"), "青铜月卡");
    EXPECT_EQ(text(boss + "userContent/residueTotal"), "剩余次数：<color=#FF0000FF>0</color>");
    click(boss + "userContent/Challenge");
    EXPECT_NE(ShopBuyView::ifShown(), nullptr);
    // The request for map 421 goes out even with no tries left and the shop popup open; the window
    // does not hold it back.
    EXPECT_THAT(asked(), ElementsAre(request::bossEnterMap{421}));
}

TEST_F(BossHubWindow, ThePersonalBossesValuesStandInOneColumnTheCountInItsLabelsTextToo) {
    openHub();
    clickTab("user");
    asked();
    receive(server::bossforeshowFubenInfo{{{6, 2}, {27, 0}}});
    frame(4);
    click(cells + "/monster_10101/repulse");
    frame();
    const std::string content = boss + "userContent/";
    Text& left = node(content + "residueTotal").get<Text>();
    ASSERT_EQ(asDrawn(left), "剩余次数：2");
    const float column = inked(node(content + "challengeLv").get<Text>()).min.x;
    EXPECT_NEAR(inked(node(content + "needScrol").get<Text>()).min.x, column, 1);
    // The label and its colon take up five characters, so index 5, counted from 0, is the digit.
    // The other two values are nodes of their own and are measured by their leftmost ink.
    EXPECT_NEAR(letterStartAcross(left, 5), column, 1);
}

// The field tab is chosen before the map change, so that the kill query and kill content after
// reopening prove a fresh start and not a remembered tab.
TEST_F(BossHubWindow, IsDestroyedSoonAfterAClosingOfAllWindowsAndStartsAgainOnTheKillTab) {
    openHub();
    clickTab("field");
    asked();
    enterMap(2);
    wait(0.1); // A map drawn in a few pieces is built in fewer frames than that.
    EXPECT_EQ(find(hub), nullptr) << "the hub outlived a scene change";
    EventManager::Notify(events::openBattleBoos);
    frame();
    EXPECT_THAT(asked(), ElementsAre(request::bossQueryKill{}));
    EXPECT_TRUE(shown(view + "BossContainer/killContent"));
}

} // namespace
} // namespace jade
