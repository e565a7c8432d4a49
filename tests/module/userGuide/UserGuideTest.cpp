/*
 * Tests the tutorial's guide nodes: what starts one, what it points at, what moves it on and what
 * ends it. A node starts from a level, a task step, an opened window or an event, attaches its
 * pointer to a control, and goes on when that control is tapped or, after about ten seconds, taps
 * it by itself. guide() tells only of a node that is seen, so a node waiting for its window reads
 * as 0 while the UI state still says userGuide. Waits of 11 seconds are there to pass the
 * automatic tap.
 */
#include "component/Widgets.h"
#include "engine/io/Preferences.h"
#include "harness/NodePath.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/bag/BagPanel.h"
#include "module/misc/Tip.h"
#include "module/relive/RelivePanel.h"
#include "module/task/TaskPaths.h"
#include "module/userGuide/GuidePointer.h"
#include "module/userGuide/UserGuideEvents.h"
#include "module/userGuide/UserGuideProxy.h"
#include "module/userGuide/displayAction/DisplayActions.h"
#include "store/TaskManager.h"
#include "support/OnMap.h"

namespace jade {
namespace {

using namespace paths;

class UserGuide : public OnMap {
protected:
    UserGuide() { newcomer.takesTutorial = true; }

    int guide() { return shownGuide(*this); }
    void startGuide(int id) { EventManager::Notify(events::startGuide, id); }
    void giveTask(const std::string& id, TaskState state) {
        receive(server::taskList{.list = {{id, state}}});
    }
    // Counting empties the record of sent messages, so each count covers only the time since the
    // last one.
    template <class Request>
    std::ptrdiff_t countSent() {
        return std::ranges::count_if(sent(), [](const wire::Message& each) { return each.is<Request>(); });
    }
    /// Stands in for the wing window.
    Node& buildWing() {
        return build(R"(<Node size="600 400">
                          <Node name="update"><Button name="Train" text="培养"/></Node>
                          <CloseButton name="Close" anchor="top-right"/>
                        </Node>)",
                     "Wing");
    }
    // Only announces that the window went away; it hides nothing, so a test that needs the window
    // gone must do that itself.
    static void announceHidden() { EventManager::Notify(events::closeSystemGuide, "", "Wing(Clone)"); }
    static UIState uiState() { return UIManager::instance().uiState; }
};

TEST_F(UserGuide, AnUnlockLeadsIntoTheWindowAndOutAgain) {
    giveTask("task_1_9", TASK_IN_PROGRESS);
    reachLevel(24);
    ASSERT_TRUE(waitUntil([&] { return guide() == 1; }));
    EXPECT_THAT(sent(), Contains(request::sceneJoystickStop{}));
    click(*pointedAt(*this));
    EXPECT_THAT(sent(), Contains(request::wingWingInfo{}));

    // The second node waits, unseen, and another window's going leaves it alone.
    announceHidden();
    // Longer than the automatic tap takes: a node that has not found its control must neither tap
    // nor give up.
    wait(11);
    EXPECT_EQ(guide(), 0);
    EXPECT_EQ(uiState(), UIState::userGuide);

    Node& wing = buildWing();
    int trainings = 0;
    wing.find<Button>("update/Train").setClick([&] { ++trainings; });
    // The window now exists, and the waiting node finds its control and shows its words there.
    frame(2);
    EXPECT_THAT(texts("uiLayer/Wing(Clone)/update"), Contains("点击自动培养"));
    wait(10.1);
    // The button's own handler ran once, by the automatic tap, and the chain moved on to the Close
    // button.
    EXPECT_EQ(trainings, 1);
    EXPECT_EQ(pointedAt(*this), wing.find("Close"));

    // A tap on a control that the current node does not point at leaves the chain where it is.
    click("uiLayer/Wing(Clone)/update/Train");
    EXPECT_EQ(guide(), 3);
    click("uiLayer/Wing(Clone)/Close");
    EXPECT_EQ(UserGuideFacade::instance().guideId(), std::nullopt);
    EXPECT_EQ(uiState(), UIState::normal);
}

TEST_F(UserGuide, ANodeThatIsClosedLeavesNothingOnItsControl) {
    Node& wing = buildWing();
    // Each way of ending must have the same result: no pointer, no listener left on the control
    // and the normal UI state.
    const std::pair<const char*, std::function<void()>> endings[]{
        {"another map", [&] { EventManager::Notify(events::enterNewScene); }},
        {"an unknown node", [&] { startGuide(777); }},
        {"its window hides",
         [&] {
             // The window is inactive when its hiding is announced, and active again afterwards so
             // that the next turn can find it.
             wing.SetActive(false);
             announceHidden();
             wing.SetActive(true);
         }},
        {"logout", [&] { EventManager::Notify(events::gameClearData); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        startGuide(2);
        ASSERT_EQ(guide(), 2);
        end();
        EXPECT_EQ(guide(), 0);
        EXPECT_EQ(uiState(), UIState::normal);
        // The wing's button has no handler of its own here, so anything left would be the guide's.
        EXPECT_TRUE(wing.find<Button>("update/Train").onClick.empty());
        // The arrow is back in the pool, and there is still just one after each turn, so it is
        // reused and not made anew.
        EXPECT_EQ(PoolManager::count(TYPE_GUIDE_ACTION_ARROW), 1);
    }

    // The control vanishes without notice. Neither the automatic tap falling due nor the late
    // announcement may stumble over it.
    startGuide(2);
    wing.destroy();
    wait(11);
    announceHidden();
    EXPECT_EQ(uiState(), UIState::normal);
}

TEST_F(UserGuide, AnOfferOverTheFunctionMenuLeavesTheGuidesWordsInSight) {
    // The guide speaks up and to the left of the button; the offer is on the top layer, over her.
    const std::string offer = "topLayer/SpeedyEquipPanel(Clone)";
    openAllFeatures();
    receive(server::bagUpdate{.bagEnum = 1,
                              .updateList = {{.grid = "g1", .id = "item_yb100", .index = 1, .cnt = 1}}});
    // The offer and the guide's words are placed on different layers, so their distance depends on
    // the screen's width; each node is tried at all three.
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        for (const int id : {1, 4, 6}) {
            startGuide(id);
            wait(0.5);
            ASSERT_EQ(guide(), id);
            ASSERT_TRUE(shown(offer));
            // The pointer is a child of the control it points at, so its words are looked up
            // beneath that control.
            const Node* words = resolvePath(*pointedAt(*this), "**/dec");
            ASSERT_NE(words, nullptr);
            EXPECT_FALSE(node(offer).worldRect().overlaps(words->worldRect()))
                << "node " << id << " at " << width;
        }
    }
}

TEST_F(UserGuide, TheControlsOwnHandlerRunsFirst) {
    Node& wing = buildWing();
    Button& train = wing.find<Button>("update/Train");
    // This handler ends the node before the guide hears of the tap. The tap must still count,
    // leading from node 2 to node 3.
    train.setClick([&] {
        train.SetActive(false);
        announceHidden();
    });
    startGuide(2);
    click(train.node());
    EXPECT_EQ(guide(), 3) << "the chain goes on although the tap closed the node";

    train.SetActive(true);
    // Here the handler starts another node. If the guide judged the tap by the node current
    // afterwards, it would step past the new one at once.
    train.setClick([&] { startGuide(vipTrialGuide); });
    startGuide(2);
    click(train.node());
    EXPECT_EQ(guide(), vipTrialGuide) << "the tap is not taken for the node that it started";
}

TEST_F(UserGuide, AToggleCountsAsAControlAndAPictureDoesNot) {
    Node& train = buildWing().find<Node>("update/Train");
    // Without the button, node 2 still points but cannot tap: after 11 seconds it has not moved
    // on, and one error tells why.
    train.get<Button>().remove();
    startGuide(2);
    wait(11);
    EXPECT_EQ(guide(), 2);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("引导组件不是可以点击的按钮[id:2]")));

    train.addComponent<Toggle>();
    startGuide(2);
    click(train);
    EXPECT_EQ(guide(), 3);
}

TEST_F(UserGuide, AnIdleHeroIsShownTheTrackerAndInTheEndSentOnItsWay) {
    giveTask("task_1_1", TASK_ACCEPTABLE);
    ASSERT_TRUE(waitUntil([&] { return guide() == trackerGuide; }, 4));
    EXPECT_EQ(pointedAt(*this), find(goButtonOf("task_1_1")));

    const Node& arrow = node(goButtonOf("task_1_1") + "/**/Guide_Action_Arrow(Clone)");
    // The arrow sways: a second after the start it is about 50 aside, and a second later it is
    // back at 0.
    for (const float x : {50.f, 0.f}) {
        wait(1);
        EXPECT_NEAR(arrow.anchoredPosition().x, x, 2);
    }

    // A passing tip does not count as a window and leaves the pointer alone, while the bag opened
    // below takes it away.
    Tip::show("提示");
    EXPECT_EQ(guide(), trackerGuide);
    BagPanel::openWithRecycling();
    wait(4);
    EXPECT_EQ(guide(), 0);
    BagPanel::onClose();
    // The idle time starts afresh when the window closes: 2 seconds are too few for the pointer to
    // return, 3.5 are enough.
    wait(2);
    EXPECT_EQ(guide(), 0);
    wait(1.5);
    EXPECT_EQ(guide(), trackerGuide);

    // Attacking counts as being busy, so these 11 seconds must not add to the idle time. After the
    // hero stands still, 9 seconds send nothing and 11 send one taskGo.
    play(aoi::State{heroId(), aoi::StateBlock::at(0, 0, Way::Down, ACTION_ATTACK)});
    wait(11);
    play(aoi::State{heroId(), aoi::StateBlock::at(0, 0)});
    wait(9);
    EXPECT_EQ(countSent<request::taskGo>(), 0);
    wait(2);
    EXPECT_EQ(countSent<request::taskGo>(), 1);

    // Switches off the automatic tap for this account; the pointer itself goes on showing.
    Preferences::setString(newcomer.account + "AutoGuide", "0");
    wait(15);
    EXPECT_EQ(guide(), trackerGuide);
    EXPECT_EQ(countSent<request::taskGo>(), 0);
}

TEST_F(UserGuide, TheDialogsPointerGoesWithTheDialogAndClaimsOnce) {
    giveTask("task_1_1", TASK_ACCEPTABLE);
    receive(server::taskOpenNpcPanel{.npcId = "npc_1"});
    EXPECT_EQ(guide(), dialogGuide);
    wait(11);
    EXPECT_EQ(countSent<request::taskReward>(), 1);

    receive(server::taskOpenNpcPanel{.npcId = "npc_1"});
    wait(0.5);
    click(taskDialog + "closeBtn");
    wait(0.5);
    // Not compared with 0, because another guide may point at something once the dialog is closed.
    EXPECT_NE(guide(), dialogGuide);

    receive(server::taskOpenNpcPanel{.npcId = "npc_2"});
    EXPECT_FALSE(UserGuideProxy::getGuideing()) << "small talk has no button to point at";
}

TEST_F(UserGuide, TaskGuidesStartOnceAndNotForStepsOfAnEarlierLogin) {
    struct Step {
        const char* taskId;
        TaskState state;
        // The guide expected to be due at this step; empty where none may start.
        std::optional<int> due;
    };
    // Each inner list is one login, its steps arriving in order. Guide 10 is due when task_1_5
    // goes into progress, but not when the state repeats, nor in the second login, where that
    // state is the first one received. Guide 11 is due in the third login because task_1_7 follows
    // another step there.
    const std::vector<Step> logins[]{
        {{"task_1_4_02", TASK_COMPLETE, {}},
         {"task_1_5", TASK_ACCEPTABLE, {}},
         {"task_1_5", TASK_IN_PROGRESS, 10},
         {"task_1_5", TASK_IN_PROGRESS, {}},
         {"task_1_6", TASK_COMPLETE, {}},
         {"task_1_7", TASK_ACCEPTABLE, 11}},
        {{"task_1_5", TASK_IN_PROGRESS, {}}, {"task_1_6", TASK_COMPLETE, {}}},
        {{"task_1_6", TASK_COMPLETE, {}}, {"task_1_7", TASK_ACCEPTABLE, 11}},
        {{"task_1_1", TASK_ACCEPTABLE, {}},
         {"task_1_12", TASK_IN_PROGRESS, 13},
         {"task_1_13", TASK_COMPLETE, {}}},
        {{"task_1_13", TASK_COMPLETE, {}}, {"task_1_14_01", TASK_IN_PROGRESS, {}}},
    };
    for (const auto& login : logins) {
        // Begins a new login by forgetting the last one; without it, guide 11 could not come due a
        // second time.
        UserGuideProxy::clearGameData();
        for (const Step& step : login) {
            TaskManager::setTaskList({{step.taskId, step.state}});
            UserGuideProxy::rejectGuide();
            EXPECT_EQ(UserGuideProxy::isStartTaskGuide(), step.due) << login[0].taskId << ", " << step.taskId;
        }
    }
}

TEST_F(UserGuide, AWindowStartsItsNodeAndALevelOnlyWhenReachedExactly) {
    reachLevel(29);
    // The jump from 29 to 31 passes over 30 without starting its guide. Only landing on 30 itself,
    // as done next, starts node 20.
    reachLevel(31);
    EXPECT_EQ(guide(), 0);
    reachLevel(29);
    reachLevel(30);
    EXPECT_EQ(guide(), 20);

    // The revival window's own node takes over from node 20, and when the window hides, nothing is
    // left running.
    RelivePanel::instance().show();
    EXPECT_EQ(pointedAt(*this), find("topLayer/RelivePanel(Clone)/btnHome"));
    RelivePanel::instance().hide();
    EXPECT_FALSE(UserGuideProxy::getGuideing());
}

TEST_F(UserGuide, TheStoryGoesOnWhenATutorialDungeonIsClearedAndLooted) {
    giveTask("task_1_16_03", TASK_COMPLETE);
    moveToMap(501);
    // Loot on the ground holds the story back: the kill count alone sends nothing, and taskGo goes
    // out once drop 9 has been removed.
    play(aoi::AddDrop{.id = 9, .itemId = "item_Back"});
    receive(server::fubenKill{.hasKillCnt = 1, .secLeft = 200});
    wait(2.2);
    EXPECT_EQ(countSent<request::taskGo>(), 0);
    play(aoi::Del{9});
    wait(2.2);
    EXPECT_EQ(countSent<request::taskGo>(), 1);
}

} // namespace
} // namespace jade
