/*
 * Checks the daily dungeons from the entry dialog through the tracker to the large countdown of
 * the last minute. A fubenQuery answer fills the entry dialog, the map entered decides which
 * dungeon the tracker describes, and each fubenKill message brings the kills, the seconds left and
 * whether the reward was taken. The last fixture runs on the main screen to measure that the
 * countdown covers neither name nor buttons.
 */
#include "component/UISprite.h"
#include "engine/ui/Text.h"
#include "module/mainUI/OnHud.h"
#include "module/mainUI/btnActivity.h"
#include "module/mission/DailyMission.h"
#include "module/nameBar/NameBarBase.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/DailyMission(Clone)";
const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/fubenBody/DailyMissionMini(Clone)";
const std::string countdown = "uiLayer/DailyMissionCountDown(Clone)";

class DailyDungeon : public InWorld {
protected:
    // The entry board names level 70 as its condition, so the hero starts there.
    DailyDungeon() { newcomer.role.lv = 70; }

    // Names come in the order of this array and not by their place on the screen, which keeps the
    // comparisons below fixed.
    std::vector<std::string> shownButtons() {
        std::vector<std::string> names;
        for (const char* name : {"GetGift", "GetGiftDouble", "Exit"})
            if (shown(tracker + "/" + name)) names.push_back(name);
        return names;
    }
};

TEST_F(DailyDungeon, TheNpcOpensTheEntryOnTheServersCounts) {
    // The NPC only makes the client ask for the counts; the dialog is expected after the answer.
    EXPECT_TRUE(TaskManager::openNpcPanel("npc_49"));
    EXPECT_THAT(sent(), ElementsAre(request::fubenQuery{}));
    EXPECT_EQ(DailyMission::instance().dungeonId, 1) << "nothing picked in the calendar";
    // The three counts belong to the first three dungeons in order, so the second cell shows 1 and
    // the fourth has no number at all.
    receive(server::fubenQuery{.enterCntLeft = {2, 1, 0}});
    frame();
    ASSERT_TRUE(shown(entry));
    const std::string cells = entry + "/list/Viewport/Content/";
    EXPECT_EQ(text(cells + "#2/label"), "护盾副本(剩余：1次)");
    EXPECT_EQ(text(cells + "#4/label"), "羽毛副本") << "the server gave no count for it";
    EXPECT_EQ(image(cells + "#1/bg"), "UI/Common/SuitMask");
    EXPECT_THAT(texts(entry + "/board"),
                testing::IsSupersetOf({"剩余进入次数：2", "消耗副本卷轴：1 (拥有0个)", "等级条件：70",
                                       "通关时间限制：15分钟"}));

    // Choosing swaps the two background pictures and moves the board to the third dungeon's count
    // of 0. Both buttons still send their request for dungeon 3.
    click(cells + "#3/bg");
    EXPECT_EQ(image(cells + "#1/bg"), "UI/Common/SuitBackground");
    EXPECT_EQ(image(cells + "#3/bg"), "UI/Common/SuitMask");
    EXPECT_EQ(text(entry + "/board/counter"), "剩余进入次数：0");
    click(entry + "/Enter");
    click(entry + "/EnterDouble");
    EXPECT_THAT(sent(), ElementsAre(request::fubenEnter{3}, request::fubenSweep{3}));
}

TEST_F(DailyDungeon, TheTrackerCountsKillsAndTimeAndOffersTheRightClaims) {
    enterMap(252);
    // Forgets the requests of entering the map, so that the check after Exit sees only what Exit
    // does.
    sent();
    ASSERT_TRUE(shown(tracker));
    EXPECT_EQ(text(tracker + "/title"), "护盾副本");
    EXPECT_EQ(text(tracker + "/counter"), "除掉怪物(0/20)");
    EXPECT_THAT(shownButtons(), ElementsAre("Exit"));
    click(tracker + "/Exit");
    EXPECT_TRUE(shown("uiLayer/msgPanel(Clone)")) << "leaving unfinished is asked";
    EXPECT_THAT(sent(), IsEmpty());
    click("uiLayer/msgPanel(Clone)/**/cancel");

    // 25 kills pass the goal of 20, so the counter reads complete and not 25/20. 125 seconds read
    // as 00:02:05.
    receive(server::fubenKill{.hasKillCnt = 25, .secLeft = 125});
    EXPECT_EQ(text(tracker + "/counter"), "除掉怪物(完成)");
    EXPECT_EQ(text(tracker + "/time"), "时间:00:02:05");
    EXPECT_THAT(shownButtons(), ElementsAre("GetGift", "GetGiftDouble", "Exit"));
    click(tracker + "/GetGiftDouble");
    // With the goal reached, Exit sends the leave request without asking first.
    click(tracker + "/Exit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenGetDouble{}, request::fubenLeave{}));

    // Once the reward is taken the client leaves by itself. The message's 100 seconds are not
    // shown, since the time still reads 125 seconds.
    receive(server::fubenKill{.hasKillCnt = 25, .secLeft = 100, .hasGet = 1});
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));
    EXPECT_EQ(text(tracker + "/time"), "时间:00:02:05") << "the tracker is left as it was";

    // Away in a dungeon of another kind and back, the clock goes on between kills.
    enterMap(281);
    enterMap(252);
    // Compared with the text before the wait, because the test needs only to know that the clock
    // still moves.
    const std::string before = text(tracker + "/time");
    wait(2.1);
    EXPECT_NE(text(tracker + "/time"), before);

    enterMap(501);
    receive(server::fubenKill{.hasKillCnt = 1, .secLeft = 2});
    EXPECT_THAT(shownButtons(), ElementsAre("GetGift", "Exit")) << "an equipment dungeon pays once";
    // Twice the two seconds left, to show that the clock stops at zero and does not go below.
    wait(4);
    EXPECT_EQ(text(tracker + "/time"), "时间:00:00:00");

    enterMap(370);
    EXPECT_THAT(texts(tracker), IsEmpty()) << "a map that no dungeon names shows nothing";
}

TEST_F(DailyDungeon, TheGlowOfTheDoubleClaimFramesItWithoutCoveringItsNeighbours) {
    enterMap(252);
    receive(server::fubenKill{.hasKillCnt = 25, .secLeft = 125});
    frame(2);
    const Rect button = pixelBox(node(tracker + "/GetGiftDouble"));
    // The glow is the button's last child. It is measured as drawn, because the question is which
    // neighbours it covers on the screen.
    const Rect glow = drawnBy(*this, node(tracker + "/GetGiftDouble").children().back()->get<UISprite>());
    // Without this check a glow that is not drawn at all would pass the overlap tests below.
    EXPECT_GT(glow.size().x, button.size().x) << "it still shows round the button";
    for (const char* neighbour : {"GetGift", "Exit"})
        EXPECT_FALSE(glow.overlaps(pixelBox(node(tracker + "/" + neighbour)))) << neighbour;
}

TEST_F(DailyDungeon, TheLastMinuteIsCountedInLargeFigures) {
    enterMap(251);
    // 61 seconds is just outside the last minute and 60 just inside, so the countdown appears
    // exactly at 60.
    receive(server::fubenKill{.hasKillCnt = 3, .secLeft = 61});
    EXPECT_FALSE(shown(countdown));
    receive(server::fubenKill{.hasKillCnt = 3, .secLeft = 60});
    EXPECT_EQ(text(countdown + "/Text"), "60");
    wait(1.1);
    EXPECT_EQ(text(countdown + "/Text"), "59");
    // The server's time wins over the local count: 59 jumps straight to 2.
    receive(server::fubenKill{.hasKillCnt = 4, .secLeft = 2});
    EXPECT_EQ(text(countdown + "/Text"), "2");
    // Longer than the two seconds left; the figure has to stay at 0.
    wait(3.1);
    EXPECT_EQ(text(countdown + "/Text"), "0");
}

/// The hero at the middle of the screen, its name over its head, and the main screen round it.
class DungeonsLastMinute : public OnHud {
protected:
    DungeonsLastMinute() { newcomer.role.lv = 70; }
};

TEST_F(DungeonsLastMinute, LeavesTheHerosNameAndTheActivityButtonsInSight) {
    // 45 seconds is within the last minute, so the countdown is up while the layout is measured.
    receive(server::fubenKill{.hasKillCnt = 3, .secLeft = 45});
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame(2);
        ASSERT_TRUE(shown(countdown));
        const Rect drawn = node(countdown).worldRect();
        ASSERT_TRUE(hero().nameBar);
        const Node& bar = hero().nameBar->node();
        ASSERT_TRUE(bar.isShown());
        for (const Node* part : bar.children()) {
            if (!part->isShown()) continue;
            Rect box = part->worldRect();
            if (const Text* text = part->getComponent<Text>()) {
                // A name is centred on its box and sits on its bottom edge.
                const float halfWidth = text->preferredWidth() / 2;
                // Overlap is judged by the letters and not by the node's box: a text 60 wide in a
                // box centred at 100 covers 70 to 130, whatever the width of the box.
                box = {{box.center().x - halfWidth, box.min.y},
                       {box.center().x + halfWidth, box.min.y + text->preferredHeight()}};
            }
            EXPECT_FALSE(drawn.overlaps(box)) << part->name() << " at " << width;
        }
        // A hidden button may lie under the countdown; only those that are shown must keep clear.
        for (const auto& [id, button] : btnActivity::findButtons(node(hud + "btnActivity(Clone)")))
            EXPECT_FALSE(button->isShown() && button->worldRect().overlaps(drawn)) << id << " at " << width;
    }
}

} // namespace
} // namespace jade
