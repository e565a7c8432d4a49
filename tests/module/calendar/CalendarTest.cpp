/*
 * Drives the activity calendar from the server's replies to what the player sees and sends. The
 * sorting test calls activityOrder::listOf directly, while the panel tests deliver an
 * activityMgrActInfo reply, find cells by their shown name and click them. Clicks are judged by
 * sent(), which hands out what has gathered since it was last read, so reads and clicks must keep
 * their order. The last test opens no panel and checks the shipped tables against one another.
 */
#include "component/Widgets.h"
#include "engine/core/Clock.h"
#include "module/dailyActivity/ActivityOrder.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/mission/DailyMission.h"
#include "store/ItemTables.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"
#include "utils/Text.h"

#include <set>

namespace jade {
namespace {

const std::string calendar = "uiLayer/dailyActivity(Clone)";
const std::string popup = "uiLayer/dailyActivityMini(Clone)";

// Values for stat in a server entry. For a daily activity, open alone does not put it first in the
// list: num, the runs already done, counts as well.
constexpr int notYetOpen = 0, open = 1, over = 2;

server::ActivityActInfo state(std::string key, int stat, int num = 0) {
    return {.actId = std::move(key), .stat = stat, .num = num};
}

std::vector<std::string> keysOf(const std::vector<ListedActivity>& list) {
    std::vector<std::string> keys;
    for (const ListedActivity& each : list) keys.push_back(each.key);
    return keys;
}

// Level 70 matters: at 69 several daily activities are above the player's level and sort
// differently, as the first test shows. It is set in the constructor because gtest runs that
// before SetUp.
class Calendar : public InWorld {
protected:
    Calendar() { newcomer.role.lv = 70; }

    // The panel comes up through the reply itself, without a click, and the frame after it lets
    // the cells appear before a test looks them up.
    void openCalendar(std::vector<server::ActivityActInfo> list, std::vector<int> taken = {},
                      std::int64_t points = 0) {
        server::activityMgrActInfo reply{.actList = std::move(list), .activePoint = points};
        for (const int chest : taken) reply.takenList.push_back({chest});
        receive(reply);
        frame();
    }
    /// The shown cell of that activity's name, in the list of the tab that is shown.
    std::string cellNamed(std::string_view name, std::string_view list = "listArea/list") {
        const std::string content = fmt::format("{}/{}/Viewport/Content", calendar, list);
        // The cells of the default list carry their title in name, those of listArea/list2 in
        // desc1.
        const std::string label = list == "listArea/list" ? "/name" : "/desc1";
        // Counts shown cells, since hidden ones are skipped before the increment. With one hidden
        // cell in front, the second shown cell is "#2" although it is the third child.
        int number = 0;
        for (Node* cell : node(content).children()) {
            if (!cell->GetActive()) continue;
            const std::string path = fmt::format("{}/#{}", content, ++number);
            if (text(path + label) == name) return path;
        }
        // The failure does not stop the test, so a path that exists is still returned for the
        // caller to go on with.
        ADD_FAILURE() << "no cell " << name;
        return content;
    }
};

TEST_F(Calendar, TheDailyAndLimitedTabsSortByStateThenByOpeningTime) {
    // Both wkrw with 0 runs and xffb with 1 have runs left, while cmrw has used up its 10 and
    // falls to the last group although its stat is open. The four keys that are expected but not
    // given here have no state.
    const ActivityStates daily{{"cmrw", state("cmrw", open, 10)},
                               {"wkrw", state("wkrw", open, 0)},
                               {"xffb", state("xffb", open, 1)},
                               {"swlc", state("swlc", notYetOpen)}};
    const auto atLevel = [&](int level) {
        return keysOf(activityOrder::listOf(ActivityTab::Daily, {}, daily, level));
    };
    const auto dailyList = atLevel(70);
    ASSERT_EQ(dailyList.size(), 8u);
    // The order inside a group of equal rank is left open; what is checked is which activities
    // make up the first two places and the last five.
    EXPECT_THAT(std::vector(dailyList.begin(), dailyList.begin() + 2),
                testing::UnorderedElementsAre("wkrw", "xffb"))
        << "open, with runs left";
    EXPECT_EQ(dailyList[2], "swlc") << "not open yet";
    EXPECT_THAT(std::vector(dailyList.begin() + 3, dailyList.end()),
                testing::UnorderedElementsAre("cmrw", "hdfb", "bsfb", "hzfb", "tjsl"))
        << "done, or without a state";

    // One level lower, xffb drops out of the leading group although it is open with runs left: the
    // level is weighed before the state.
    const auto belowTheirLevel = atLevel(69);
    EXPECT_EQ(belowTheirLevel.front(), "wkrw");
    EXPECT_THAT(std::vector(belowTheirLevel.begin() + 1, belowTheirLevel.begin() + 5),
                testing::UnorderedElementsAre("xffb", "hdfb", "bsfb", "hzfb"))
        << "above the level, whatever their state, in the table's order";
    EXPECT_THAT(std::vector(belowTheirLevel.begin() + 5, belowTheirLevel.end()),
                ElementsAre("tjsl", "swlc", "cmrw"));

    // A limited activity that has been done while it is open is still open; one the table lacks is skipped.
    const std::vector reply{state("zskd", over),    state("hcz", open),     state("mzrq", notYetOpen),
                            state("nothing", open), state("cbtx", open, 1), state("cmrw", open)};
    ActivityStates limited;
    for (const auto& entry : reply) limited[entry.actId] = entry;
    // The reply names hcz before cbtx, yet cbtx comes first, so the reply's order is not what
    // decides. The entry cmrw is left out without an error because it belongs to the Daily tab.
    EXPECT_THAT(keysOf(activityOrder::listOf(ActivityTab::Limited, reply, limited, 70)),
                ElementsAre("cbtx", "hcz", "mzrq", "zskd"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("nothing")));
}

TEST_F(Calendar, CellsShowTheServersStateAndLeadToTheirPlace) {
    server::ActivityActInfo mining = state("wkrw", notYetOpen);
    // 90 minutes after the test clock's start. The cell is expected to read 13:30, so that clock
    // starts at 12:00.
    mining.startSec = static_cast<std::int64_t>(clock().startsAt) + 90 * 60;
    openCalendar({state("hdfb", open, 1), state("xffb", open, 2), mining});
    EXPECT_THAT(texts(cellNamed("护盾副本")), ElementsAre("护盾副本", "次数 1/2", "活跃 5", "前 往"));
    // Two runs are the limit here, so num 2 reads as done although the server still says open.
    EXPECT_THAT(texts(cellNamed("血符副本")), Contains("已完成"));
    EXPECT_THAT(texts(cellNamed("挖矿任务")), Contains("13:30开启"));
    EXPECT_THAT(texts(cellNamed("守卫龙城")), Contains("已结束")) << "absent from the reply";
    EXPECT_TRUE(shown(cellNamed("除魔任务") + "/sale"));

    click(cellNamed("护盾副本") + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::sceneFlyToNpc{2, "npc_49"}));
    // The click above only asked to be taken to the NPC. The test opens the NPC's panel itself, to
    // see that the dungeon picked in the calendar is still remembered there.
    EXPECT_TRUE(TaskManager::openNpcPanel("npc_49"));
    EXPECT_THAT(sent(), ElementsAre(request::fubenQuery{}));
    EXPECT_EQ(DailyMission::instance().dungeonId, 2) << "the dungeon picked in the calendar";

    click(calendar + "/page_4");
    EXPECT_EQ(image(calendar + "/page_4"), "UI/Common/equipShiftMask_toggle");
    frame();
    // One map for each step, in order, the cards together in the middle of the panel.
    Rect cards = pixelBox(node(cellNamed("在线挂机（初级）", "listArea/list2")));
    for (const char* step : {"在线挂机（中级）", "在线挂机（高级）"}) {
        const Rect card = pixelBox(node(cellNamed(step, "listArea/list2")));
        // Grows the box to hold the next card. It starts from the first card and not from an empty
        // box, whose corner at 0,0 would pull the centre aside.
        cards = {{std::min(cards.min.x, card.min.x), std::min(cards.min.y, card.min.y)},
                 {std::max(cards.max.x, card.max.x), std::max(cards.max.y, card.max.y)}};
    }
    // The list's scroll bar keeps its lane beside them.
    const Vec2 panel = pixelBox(node(calendar + "/listArea/list2/Viewport")).center();
    EXPECT_NEAR(cards.center().x, panel.x, 1);
    EXPECT_NEAR(cards.center().y, panel.y, 1);
    click(cellNamed("在线挂机（高级）", "listArea/list2") + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnterMap{362}));

    // A new reply, because hcz was not in the first one. This activity leads to a panel of its own
    // and sends the player nowhere, so the calendar has to make way for it.
    openCalendar({state("hcz", open)});
    click(calendar + "/page_2");
    click(cellNamed("沙城争霸") + "/enter");
    EXPECT_FALSE(shown(calendar));
    EXPECT_TRUE(shown("uiLayer/ShobakPanel(Clone)"));
    EXPECT_EQ(DailyActivityPanel::instance().activityId, "") << "hiding forgets the pick";
}

TEST_F(Calendar, ChestsOpenAtTheirPointsAlongTheBar) {
    // Chests 1 and 2 are taken and 120 points reach chest 3, so that one alone glows. Chest 4 asks
    // for 160 and shows neither mark.
    openCalendar({}, {1, 2}, 120);
    const auto box = [](int k) { return fmt::format("{}/box/box_{}", calendar, k); };
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(shown(box(k) + "/taken"), k <= 2) << k;
        EXPECT_EQ(shown(box(k) + "/effect"), k == 3) << k;
    }
    EXPECT_THAT(texts(box(1)), ElementsAre("30活跃")) << "a single item shows no count";
    EXPECT_THAT(texts(box(4)), ElementsAre("4", "160活跃"));
    // The figures fit a bar 872 wide measured from its centre, with chest k at k/5 of it whatever
    // its points are: 872 * 3/5 - 436 = 87.2 for chest 3, and 436 at the far end, where 260 points
    // stand below.
    EXPECT_NEAR(node(calendar + "/box/progress/pointer").anchoredPosition().x, 87.2, 1e-3);
    EXPECT_EQ(text(calendar + "/box/progress/pointer/Text"), "120");
    // World coordinates, since the chests and the pointer hang under different parents and their
    // anchored positions cannot be compared.
    const auto middle = [this](const std::string& path) { return node(path).worldRect().center().x; };
    EXPECT_NEAR(middle(box(3)), middle(calendar + "/box/progress/pointer"), 1) << "120 points reach chest 3";
    EXPECT_NEAR(node(box(5)).worldRect().center().x, node(calendar + "/box/progress").worldRect().max.x, 1);

    click(box(3) + "/item");
    EXPECT_THAT(sent(), ElementsAre(request::activityMgrTakeActiveReward{3}));
    // A chest that is out of reach shows its item instead of claiming it, so no request may go
    // out.
    click(box(4) + "/item");
    EXPECT_TRUE(shown("topLayer/ItemTipsPanel(Clone)"));
    EXPECT_THAT(sent(), IsEmpty());
    click("topLayer/ItemTipsPanel(Clone)/Bg/close");

    click(calendar + "/page_2");
    click(calendar + "/Close");
    receive(server::activityMgrTakeActiveReward{.takenList = {{1}, {2}, {3}}});
    frame();
    EXPECT_TRUE(shown(calendar)) << "the claim's reply opens it again, on the tab last shown";
    EXPECT_EQ(DailyActivityPanel::instance().page, 2);

    openCalendar({}, {}, 260);
    EXPECT_NEAR(node(calendar + "/box/progress/pointer").anchoredPosition().x, 436, 1e-3);
}

TEST_F(Calendar, TheStartPopupInvitesForAMinute) {
    receive(server::activityMgrForeshow{.actId = "hdfb", .cntDown = 0});
    frame(2);
    ASSERT_TRUE(shown(popup));
    EXPECT_EQ(text(popup + "/name"), "护盾副本");
    // One second past the minute, so that the popup has had time to close by itself.
    wait(61);
    EXPECT_FALSE(shown(popup));

    // The second notice comes after the first popup has run out, which shows that the popup can
    // come up again for another activity.
    receive(server::activityMgrForeshow{.actId = "hcz", .cntDown = 0});
    frame(2);
    click(popup + "/enter");
    EXPECT_FALSE(shown(popup));
    EXPECT_TRUE(shown("uiLayer/ShobakPanel(Clone)"));
}

TEST_F(Calendar, ShippedActivitiesNameRealItemsAndEveryTabHasSome) {
    std::set<ActivityTab> tabs;
    for (const auto& [key, row] : excel::ActivityMgr) {
        tabs.insert(row->atype);
        if (row->showGift.empty()) continue;
        for (const std::string& id : split(row->showGift, ",")) EXPECT_TRUE(excel::Item.contains(id)) << key;
    }
    // Both counts are fixed to the shipped table: adding or removing a row means changing 31 here,
    // and four different atype values are what proves that no tab is empty.
    EXPECT_EQ(excel::ActivityMgr.size(), 31u);
    EXPECT_EQ(tabs.size(), 4u);
    for (const auto& [key, tip] : excel::ActivityTip) {
        EXPECT_TRUE(excel::ActivityMgr.contains(key)) << key;
        for (const std::string& id : tip->gift) EXPECT_TRUE(excel::Item.contains(id)) << key;
    }
    for (const auto& [k, chest] : excel::ActiveReward) EXPECT_TRUE(excel::Item.contains(chest->itemId)) << k;
}

} // namespace
} // namespace jade
