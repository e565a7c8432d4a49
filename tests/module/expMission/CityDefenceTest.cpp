/*
 * Covers the windows of the city defence dungeon: the entry with its sweeps, the reward claim, the
 * toolbar and the side panel shown during a run. Server messages set the state, clicks follow, and
 * the tests compare the drawn text and visible nodes with the requests that went out. The toolbar
 * and panel tests first move to the defence map, since those views belong to it, and then feed in
 * a progress message that decides what is offered.
 */
#include "component/Grid.h"
#include "component/Widgets.h"
#include "engine/input/Input.h"
#include "harness/Flaws.h"
#include "support/OnMap.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/ExpMission(Clone)";
const std::string sweeps = "uiLayer/ExpMissionQuick(Clone)";
const std::string reward = "uiLayer/ExpMissionGift(Clone)";
const std::string toolbar = "mainUILayer/ExpMissionMini(Clone)/Content/";
const std::string panel = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/fubenBody/ExpMissionTask(Clone)";
constexpr int defenceMap = 281;

// The grid id is built from the index, so index 1 gives "g1", the id that a use of the token must
// send back.
BagGrid tokens(std::int64_t index, std::string id, std::int64_t cnt) {
    return {.grid = fmt::format("g{}", index), .id = std::move(id), .index = index, .cnt = cnt};
}

// The fixed figures give round results to check: 125 seconds reads as 00:02:05, and 1,500,000 of
// 33,000,000 fills 1.5/33 of the bar.
server::swlcInfo progress(int callCur, int roundCur, int showInspire = 0) {
    return {.callCur = callCur,
            .callCap = 16,
            .roundCur = roundCur,
            .roundCap = 10,
            .expCur = 1'500'000,
            .expCap = 33'000'000,
            .secLeft = 125,
            .showInspire = showInspire};
}

class CityDefence : public OnMap {
protected:
    // GoogleTest runs the constructor before SetUp, so the level is in place before any set-up
    // code can use the newcomer.
    CityDefence() { newcomer.role.lv = 70; }

    std::vector<std::string> shownTools() {
        std::vector<std::string> names;
        // Names come back in the order of this list, whatever their places on the screen. An
        // expectation must therefore put icon_5 first.
        for (const char* name : {"icon_5", "icon_1", "icon_2", "icon_3", "icon_4"})
            if (shown(toolbar + name)) names.push_back(name);
        return names;
    }
};

TEST_F(CityDefence, TheEntryOffersTheDungeonAndItsThreeSweeps) {
    receive(server::swlcQuery{.enterCntLeft = 1});
    EXPECT_EQ(text(entry + "/descValue_2"),
              "进入等级: <color=#00ff00>70级</color>\n剩余次数:<color=#00ff00>1</color>\n"
              "副本时间限制:<color=#00ff00>10分钟</color>");
    click(entry + "/Quick");
    ASSERT_TRUE(shown(sweeps));
    // The sweeps hide the whole entry window below them, its close button too.
    const Rect below = node(entry).worldRect();
    // An intersection equal to the lower rectangle means that the sweeps contain it completely; a
    // mere overlap would give a smaller one.
    EXPECT_EQ(node(sweeps).worldRect().intersection(below), below);
    EXPECT_THAT(obstacleTo(node(entry + "/Close")), HasSubstr("covered by Canvas/" + sweeps));
    EXPECT_EQ(text(sweeps + "/list/1/name"), "普通击杀");
    EXPECT_EQ(text(sweeps + "/list/3/name"), "完美击杀");
    EXPECT_EQ(text(sweeps + "/list/2/icon_1"), "10000万") << "the experience, as a slot counts it";
    EXPECT_FALSE(shown(sweeps + "/list/1/plus")) << "the plain sweep brings one item";
    EXPECT_TRUE(shown(sweeps + "/list/1/icon_3")) << "its third slot stays, empty";
    // The slot's node is active but its grid holds no data, so visibility alone would not tell an
    // empty slot from a filled one.
    EXPECT_FALSE(node(sweeps + "/list/1/icon_3").get<Grid>().data());
    EXPECT_TRUE(shown(sweeps + "/list/2/plus"));
    EXPECT_TRUE(shown(sweeps + "/list/2/icon_3"));

    click(sweeps + "/list/2/Enter");
    EXPECT_THAT(sent(), ElementsAre(request::swlcSweep{2}));
    // This answer closes the sweeps only. The entry below stays open, and the next click relies on
    // that.
    receive(server::swlcGet{});
    EXPECT_FALSE(shown(sweeps)) << "the sweep went through";
    click(entry + "/Enter");
    EXPECT_THAT(sent(), ElementsAre(request::swlcEnter{}));

    click(entry + "/Quick");
    click(sweeps + "/Close");
    EXPECT_TRUE(shown(entry)) << "back to the entry";
    click(entry + "/Quick");
    // The sweeps lie over this button, as checked above, so the click is given to the node itself
    // instead of going through the click helper.
    Input::simulateClick(node(entry + "/Close"));
    EXPECT_FALSE(shown(entry));
    EXPECT_FALSE(shown(sweeps)) << "the entry's close takes the sweeps with it";
}

TEST_F(CityDefence, EachClaimStartsFromTheFreeMultiplier) {
    receive(server::roleGold{1800});
    // At eight times, the most that the server can report passes 32 bits.
    receive(server::swlcFinish{.expGet = 3'000'000'000, .expLoss = 250'000});
    ASSERT_TRUE(shown(reward));
    EXPECT_EQ(text(reward + "/descValue_2"),
              "获得经验:<color=#00ff00>3000000000</color>\n损失经验:<color=#ff0000>250000</color>");
    const std::string cells = reward + "/list/";
    // Cell 6 stands for eight times, so a cell's number is not its multiplier. Its value is
    // 3,000,000,000 * 8 = 24,000,000,000.
    EXPECT_EQ(text(cells + "6/name"), "8倍领取");
    EXPECT_EQ(text(cells + "6/exp"), "24000000000");
    EXPECT_EQ(text(cells + "1/cost"), "<color=#00ff00>免费领取</color>");
    // The player holds exactly 1800 gold. An equal price counts as affordable and is green, while
    // 2600 is red.
    EXPECT_EQ(text(cells + "4/cost"), "<color=#00ff00>1800元宝</color>") << "gold that just pays";
    EXPECT_EQ(text(cells + "5/cost"), "<color=#ff0000>2600元宝</color>");

    click(cells + "6");
    EXPECT_FALSE(shown(cells + "1/toggle/toggle_on"));
    EXPECT_TRUE(shown(cells + "6/toggle/toggle_on"));
    click(reward + "/Close");
    EXPECT_THAT(sent(), IsEmpty()) << "closing claims nothing";

    // A second result opens the window again after cell 6 had been chosen. The choice must be back
    // on cell 1, or the claim below would ask for a multiplier that costs gold.
    receive(server::swlcFinish{.expGet = 100, .expLoss = 0});
    EXPECT_TRUE(shown(cells + "1/toggle/toggle_on"));
    EXPECT_FALSE(shown(cells + "6/toggle/toggle_on"));
    click(reward + "/GetGift");
    EXPECT_THAT(sent(), ElementsAre(request::swlcGet{1}));
    receive(server::swlcGet{});
    EXPECT_FALSE(shown(reward));
}

TEST_F(CityDefence, TheToolbarOffersWhatTheRunAllows) {
    moveToMap(defenceMap);
    receive(server::bagList{.bagEnum = 1, .list = {tokens(1, "item_td_cjlp", 3)}});
    // One call is left, 15 of 16, and no wave has begun, so both the begin button and the guards'
    // call are offered.
    receive(progress(15, 0));
    EXPECT_THAT(shownTools(), ElementsAre("icon_5", "icon_1", "icon_2", "icon_3"));
    EXPECT_EQ(text(toolbar + "icon_2/Text"), "3");
    EXPECT_FALSE(shown(toolbar + "icon_2/plus"));
    EXPECT_EQ(text(toolbar + "icon_3/Text"), "");
    EXPECT_TRUE(shown(toolbar + "icon_3/plus"));
    EXPECT_TRUE(node(toolbar + "icon_3").get<Image>().grey) << "without a token, the button is grey";

    click(toolbar + "icon_5");
    click(toolbar + "icon_1");
    click(toolbar + "icon_2");
    EXPECT_THAT(sent(), ElementsAre(request::swlcBegin{}, request::swlcFlush{},
                                    request::itemUse{.gridId = "g1", .itemId = "item_td_cjlp", .cnt = 1}));
    // Three inputs change together: the calls reach 16 of 16, the wave goes from 0 to 1 and
    // showInspire becomes 1. Two buttons leave and icon_4 arrives, so a failure here does not tell
    // by itself which input was misread.
    receive(progress(16, 1, 1));
    EXPECT_THAT(shownTools(), ElementsAre("icon_2", "icon_3", "icon_4"));
    click(toolbar + "icon_4");
    EXPECT_THAT(sent(), ElementsAre(request::swlcKill{}));

    // Without a mage token its button sells one, up to 99 at a time for a row that sets no limit.
    click(toolbar + "icon_3");
    ASSERT_TRUE(shown("uiLayer/ShopBuyView(Clone)"));
    EXPECT_EQ(text("uiLayer/ShopBuyView(Clone)/txtName"), "法师令牌");
    type("uiLayer/ShopBuyView(Clone)/inputNum", "150");
    EXPECT_EQ(text("uiLayer/ShopBuyView(Clone)/inputNum"), "99");

    // The bag's change is drawn while the toolbar shows, and does not bring it back once it is gone.
    receive(server::bagUpdate{.bagEnum = 1, .updateList = {tokens(1, "item_td_cjlp", 2)}});
    EXPECT_EQ(text(toolbar + "icon_2/Text"), "2");
    moveToMap(1);
    receive(server::bagUpdate{.bagEnum = 1, .updateList = {tokens(1, "item_td_cjlp", 1)}});
    EXPECT_FALSE(shown("mainUILayer/ExpMissionMini(Clone)"));
}

TEST_F(CityDefence, PressingATokenShowsTheGroundThatItsGuardCovers) {
    moveToMap(defenceMap);
    receive(progress(0, 1));
    // Press and release are sent apart because the area is there only while the button is held; a
    // frame passes after each before the hero's node is searched.
    press(centerOf(toolbar + "icon_3"));
    frame();
    EXPECT_TRUE(hero().node().find("aoeArea"));
    release(centerOf(toolbar + "icon_3"));
    frame();
    EXPECT_FALSE(hero().node().find("aoeArea"));

    press(centerOf(toolbar + "icon_1"));
    frame();
    EXPECT_FALSE(hero().node().find("aoeArea")) << "the guards' call covers no ground";
    release(centerOf(toolbar + "icon_1"));
}

TEST_F(CityDefence, TheExperienceEarnedStandsOnTheLineOfItsLabel) {
    moveToMap(defenceMap);
    receive(progress(4, 3));
    frame();
    const Rect label = pixelBox(node(panel + "/expLabel")), bar = pixelBox(node(panel + "/expProgressBar"));
    // The point takes its x from the label itself, so only the height of the bar's centre is
    // really tested. The next check handles the sideways order, where touching edges are allowed.
    EXPECT_TRUE(label.contains({label.center().x, bar.center().y})) << "the bar sits beside its label";
    EXPECT_GE(bar.min.x, label.max.x);
}

TEST_F(CityDefence, TheSidePanelCountsTheRunAndAsksBeforeAnEarlyExit) {
    moveToMap(defenceMap);
    ASSERT_TRUE(shown(panel));
    click(panel + "/Exit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{})) << "no wave yet, nothing to lose";

    // Wave 12 of 10 and a cap of 0 are both out of the usual range. The wave must be shown as 10,
    // and 1,500,000 over 0 must leave the bar empty.
    server::swlcInfo past = progress(4, 12);
    past.expCap = 0;
    receive(past);
    EXPECT_EQ(text(panel + "/call"), "召唤守卫:<color=#00ff00>4/16</color>");
    EXPECT_EQ(text(panel + "/round"), "当前波次:<color=#00ff00>10/10</color>") << "no wave beyond the last";
    EXPECT_EQ(text(panel + "/expVal"), "1500000/0");
    EXPECT_EQ(node(panel + "/expProgressBar/Fill").get<Image>().fillAmount(), 0)
        << "a cap of 0 fills nothing";
    EXPECT_EQ(text(panel + "/secLeft"), "剩余时间:00:02:05");
    // A little over one second lets the countdown step once, from 125 to 124. The ticking text has
    // a space after the colon that the first text lacks, and both forms are matched exactly.
    wait(1.05);
    EXPECT_EQ(text(panel + "/secLeft"), "剩余时间: 00:02:04");
    click(panel + "/Exit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));

    receive(progress(4, 3));
    EXPECT_FLOAT_EQ(node(panel + "/expProgressBar/Fill").get<Image>().fillAmount(), 1.5f / 33);
    // Wave 3 of 10 is under way, so the exit asks first. With no wave yet, and with the wave past
    // its cap, the same button sent the leave request at once.
    click(panel + "/Exit");
    EXPECT_TRUE(shown("uiLayer/msgPanel(Clone)"));
    click("uiLayer/msgPanel(Clone)/**/cancel");
    EXPECT_THAT(sent(), IsEmpty());

    click(panel + "/Tip");
    ASSERT_TRUE(shown("uiLayer/ExpMissionTip(Clone)"));
    click("uiLayer/ExpMissionTip(Clone)");
    EXPECT_FALSE(shown("uiLayer/ExpMissionTip(Clone)"));
}

} // namespace
} // namespace jade
