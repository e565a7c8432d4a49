/*
 * Feeds the task tracker, the task dialog and the views for special maps with hand-made server
 * messages, then checks what they show and which requests go out. The fixture's list and
 * listSlayer fill the stores and draw the rows, talkTo opens the dialog or an NPC's window, and
 * asked or sent reads what the client requested. The tests play the server's part themselves, so
 * whatever a reply would change has to be sent in by hand. Reading the requests also empties them,
 * so the order of the looks matters.
 */
#include "Global.h"
#include "common/CreatureTables.h"
#include "component/Grid.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/audio/AudioOutput.h"
#include "harness/Flaws.h"
#include "manager/UIManager.h"
#include "module/demonIntrude/LeftPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mirageTemple/InstanceLeft.h"
#include "module/task/TaskPanel.h"
#include "module/task/TaskPaths.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "support/InWorld.h"
#include "utils/LocalTime.h"

#include <set>

namespace jade {
namespace {

using namespace paths;

const std::string confirm = "**/msgPanel(Clone)/confirm";
const std::string eventBody = tracker + "taskBg/huodongBody/";

class Tasks : public InWorld {
protected:
    // Set in the constructor, which runs before SetUp and the test's body, so the role has its
    // level from the start.
    Tasks() { newcomer.role.lv = 45; }

    // A list replaces the one before it: a task left out loses its row, and an empty list removes
    // all of them.
    void list(std::vector<TaskRecord> tasks) {
        receive(server::taskList{std::move(tasks)});
        frame();
    }
    // Of the runs, 5 are those for sale. With 15 left and none bought the tracker shows 2/12 (17 -
    // 15), with 6 the offer shows 1 free run, and with 5 only the paid ones remain.
    void listSlayer(TaskState state, int stars = 3, int runs = 17, int bought = 0) {
        receive(server::dailyTaskList{{{"dailytask_1", state, stars, runs, bought, 4, "Chumo"}}});
        frame();
    }
    void talkTo(const std::string& npcId) {
        receive(server::taskOpenNpcPanel{npcId});
        wait(0.3);
    }
    /// The requests of one kind since the last look at any.
    template <class Request>
    std::vector<Request> asked() {
        // The look empties requests of other kinds too. Where several kinds are checked together,
        // the test must therefore call sent() once instead of asking kind by kind.
        std::vector<Request> found;
        for (const wire::Message& message : sent())
            if (message.is<Request>()) found.push_back(message.as<Request>());
        return found;
    }
    // The highlight is the only UISprite expected beneath a row, so finding one is enough. Given
    // the path of the whole list, this tells whether any row is lit.
    bool isLit(const std::string& row) { return !node(row).getComponentsInChildren<UISprite>().empty(); }
    std::vector<std::string> rewards() {
        std::vector<std::string> ids;
        for (const Grid* slot : node(taskDialog + "MainTask/Award").getComponentsInChildren<Grid>())
            ids.push_back(slot->data()->id);
        return ids;
    }
};

TEST_F(Tasks, TheShippedStoryIsOneChainThatUsesEveryOrderType) {
    std::set<int> orderTypes;
    int stage = 0;
    for (std::string id = "task_1_1"; !id.empty(); id = excel::Task.at(id)->nextQuestId) {
        const auto task = excel::Task.at(id);
        // The exchange hands back the stage before and stores this one, so the stages must rise
        // strictly from above 0. A chain that looped back would fail here instead of running
        // forever.
        ASSERT_GT(task->stageLev, std::exchange(stage, task->stageLev)) << id;
        orderTypes.insert(task->orderType);
    }
    EXPECT_EQ(stage, 221);
    EXPECT_EQ(orderTypes.size(), 12u);

    // Goes over the whole table, since the walk above meets only the tasks chained from task_1_1
    // and not the branch tasks.
    for (const auto& [id, task] : excel::Task) {
        EXPECT_THAT(TaskManager::getTaskBody(id, 0), HasSubstr("<color="))
            << id; // An unknown name is an error.
        for (const auto& [hero, items] : task->reward)
            for (const RewardItem& item : items) EXPECT_TRUE(BagManager::getItemDataById(item.itemId)) << id;
    }
}

TEST_F(Tasks, TheTrackerListsTasksThenTheDailyTaskThenActivities) {
    reachLevel(75);
    list({{"task_1_4_01", TASK_IN_PROGRESS, 2}, {"task_2_1_01", TASK_ACCEPTABLE}});
    listSlayer(TASK_ACCEPTABLE, 3, 15);
    // This count and the one for the daily dungeon name what is left first, while the rows show
    // what is done: 1 left of 3 reads 2/3, and 7 left of 8 reads 1/8.
    receive(server::fubenSwlcNum{1, 3});
    receive(server::kuangdongNum{2});
    receive(server::fubenTaskFunBenNum{7, 8});
    EXPECT_THAT(texts(taskRows),
                ElementsAre("[主线]炉火重燃", "消灭灰狼(2/3)", "[支线]说书人的烦恼(可接)", "去找说书先生",
                            "[经验]除魔任务(可接)", "去找除魔天师(2/12)", "[日常]守卫龙城",
                            "去找龙城统领(2/3)", "[日常]挖矿", "去找钻石矿主", "[日常]日常副本",
                            "去找副本使者(1/8)", "[活动]日常活动", "点击参与活动"));

    list({});
    listSlayer(TASK_ACCEPTABLE, 3, 5); // Only runs for sale are left.
    // Throws away the requests made so far, so that those checked below come from the rows'
    // buttons.
    sent();
    for (Node* row : node(taskRows).children()) {
        row->find<Node>("gotoBtn").get<Button>().onClick();
    }
    frame();
    EXPECT_THAT(sent(), testing::IsSupersetOf<wire::Message>(
                            {request::sceneFlyToNpc{2, "npc_79"}, request::kuangdongToNpc{},
                             request::sceneFlyToNpc{2, "npc_49"}, request::activityMgrActInfo{}}));
    // Of the 7 rows above, the two tasks went with the empty list and the slayer's row went
    // because no free run is left.
    EXPECT_EQ(node(taskRows).childCount(), 4);
}

// A row adds 62 to a base of 2: one gives 64, two give 126, four would give 250. That is the
// limit, so the five rows at the end, which would need 312, get 250 as well. Without rows the
// height is 48, which leaves room for the notice.
TEST_F(Tasks, TheBackingIsAsTallAsTheRowsUpToTheWholeBody) {
    const auto backing = [&] { return node(tracker + "taskBg").getSize().y; };
    list({});
    EXPECT_EQ(backing(), 48);
    EXPECT_TRUE(shown(tracker + "taskBg/rectBody/empty"));
    list({{"task_1_1", TASK_ACCEPTABLE}});
    EXPECT_EQ(backing(), 64);
    list({{"task_1_1", TASK_ACCEPTABLE}, {"task_2_1_01", TASK_ACCEPTABLE}});
    EXPECT_EQ(backing(), 126);

    // The height belongs to the open tab: the team's takes all 250 whatever the number of tasks,
    // and going back must measure the rows again.
    click(tracker + "Toggle2");
    EXPECT_EQ(backing(), 250) << "the team's body is whole";
    click(tracker + "Toggle1");
    EXPECT_EQ(backing(), 126);
    std::vector<TaskRecord> many;
    for (const char* id : {"task_1_1", "task_1_2_01", "task_1_3_01", "task_1_4_01", "task_1_5"})
        many.push_back({id, TASK_IN_PROGRESS});
    list(many);
    EXPECT_EQ(backing(), 250) << "more rows scroll";
}

TEST_F(Tasks, UnknownNamesAreLoggedAndTheRestIsShown) {
    list({{"task_9_9", TASK_COMPLETE}, {"task_1_1", TASK_ACCEPTABLE}});
    // The first record has an unknown id, the second a known id with an unknown kind. Each is
    // refused for itself, without losing the good task that came in the list before.
    receive(server::dailyTaskList{{{"dailytask_99", TASK_COMPLETE, 1, 17, 0, 0, "Chumo"},
                                   {"dailytask_1", TASK_COMPLETE, 1, 17, 0, 0, "../Item"}}});
    talkTo("npc_nobody");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("task_9_9"), HasSubstr("dailytask_99"), HasSubstr("../Item"),
                                      HasSubstr("npc_nobody")));
    EXPECT_THAT(texts(taskRows), ElementsAre("[主线]战事再起(可接)", "去找老村长"));
    EXPECT_EQ(TaskManager::getMainTask()->taskId, "task_1_1");
    EXPECT_FALSE(TaskPanel::instance().isShow());
    // A completed slayer task brings up this box, so a refused record must not open it either.
    EXPECT_FALSE(shown(confirm));
}

TEST_F(Tasks, ACompleteTaskMarksItsNpcAndSoundsFromTheSecondList) {
    const auto isSounding = [] {
        return std::ranges::count(AudioOutput::instance().audible(), "Audio/taskComplete");
    };
    // The first list stays silent although both of its tasks are complete.
    list({{"task_1_2_02", TASK_COMPLETE}, {"task_2_1_03", TASK_COMPLETE}});
    EXPECT_FALSE(isSounding());
    EXPECT_EQ(TaskManager::getNpcStateById("npc_2"), 1);
    EXPECT_EQ(TaskManager::getNpcStateById("npc_19"), 0);
    // The branch task's NPC is found only when asked for with 2; the default call above reports 0
    // for him.
    EXPECT_EQ(TaskManager::getNpcStateById("npc_19", 2), 1);
    EXPECT_TRUE(isLit(taskRows + "task_1_2_02"));

    list({{"task_1_5", TASK_IN_PROGRESS}, {"task_2_1_03", TASK_COMPLETE}});
    // task_2_1_03 was complete in the first list already, so the sound does not depend on a task
    // having just been finished.
    EXPECT_TRUE(isSounding());
    EXPECT_EQ(TaskManager::getNpcStateById("npc_2"), 0);
    EXPECT_FALSE(isLit(taskRows + "task_2_1_03"));

    // A click moves the highlight to the row. When that row goes, the next branch task's row must
    // not inherit it, hence the look at the whole list at the end.
    click(goButtonOf("task_2_1_03"));
    EXPECT_TRUE(isLit(taskRows + "task_2_1_03"));
    list({{"task_1_5", TASK_IN_PROGRESS}});
    list({{"task_1_5", TASK_IN_PROGRESS}, {"task_2_1_02", TASK_IN_PROGRESS}});
    EXPECT_FALSE(isLit(taskRows)) << "the highlight leaves with its row";
}

TEST_F(Tasks, TheMainTaskClicksItselfOnlyWhenNothingElseSteers) {
    // Sends the list and counts the walks asked for without any click by the test. Sending the
    // same list again is a new attempt.
    const auto clicksAfter = [&](const std::string& id) {
        list({{id, TASK_IN_PROGRESS}});
        return asked<request::taskGo>().size();
    };
    UIManager::instance().uiState = UIState::userGuide;
    // An attempt held back by the guide does not use up the silent first one: the next list, in
    // the normal state, still gives 0, and only the one after it gives 1.
    EXPECT_EQ(clicksAfter("task_1_2_01"), 0u);
    UIManager::instance().uiState = UIState::normal;
    EXPECT_EQ(clicksAfter("task_1_2_01"), 0u) << "the first attempt after a login";
    EXPECT_EQ(clicksAfter("task_1_2_01"), 1u);
    EXPECT_EQ(clicksAfter("task_1_5"), 0u) << "marked for the player alone";
    EXPECT_EQ(clicksAfter("task_1_138_02"), 0u) << "above level 75";
    EXPECT_EQ(clicksAfter("task_1_17_02"), 1u);

    // The same task was clicked by itself a moment ago, so the map alone makes the difference
    // here. Passing true to the check overrides that restraint.
    enterMap(291);
    EXPECT_EQ(clicksAfter("task_1_17_02"), 0u);
    TaskManager::checkAutoCickTask(true);
    frame();
    EXPECT_EQ(asked<request::taskGo>().size(), 1u);
}

TEST_F(Tasks, AClickAsksForAWalkUnlessTheTaskIsDoneInAWindow) {
    // The two tasks without a walk are done in the forging and team windows, which open on the
    // spot. An id that the table lacks still asks for a walk.
    for (const auto& [id, walks] : {std::pair{"task_1_9", true},
                                    {"task_1_12", true},
                                    {"task_1_17_01", true},
                                    {"task_1_14_01", false},
                                    {"task_1_15_01", false},
                                    {"task_9_9", true}}) {
        TaskManager::onTaskClick(id);
        frame();
        EXPECT_EQ(asked<request::taskGo>().size(), walks ? 1u : 0u) << id;
    }
}

TEST_F(Tasks, AnNpcOffersItsTaskBeforeItsWindowItsFunctionOrItsWords) {
    for (const auto& [npc, query] : {std::pair<std::string, wire::Message>{"npc_49", request::fubenQuery{}},
                                     {"npc_79", request::swlcQuery{}},
                                     {"npc_72", request::worshipUpdateInfo{}},
                                     {"npc_71", request::fubenMiBaoNum{}}}) {
        talkTo(npc);
        // sent() is emptied on each turn, so the query found belongs to this NPC and not to one
        // before.
        EXPECT_THAT(sent(), Contains(query)) << npc;
    }
    // These are called directly because the return value tells that the NPC has something of his
    // own to open, in which case the dialog must stay away.
    for (const int npc : {48, 52, 50, 54, 55, 8, 74, 75, 76, 77, 73, 78, 81, 83, 92, 94})
        EXPECT_TRUE(TaskManager::openNpcPanel(fmt::format("npc_{}", npc))) << npc;
    EXPECT_FALSE(TaskPanel::instance().isShow());
    UIManager::closeAllUI();

    list({{"task_1_11", TASK_ACCEPTABLE}});
    // npc_16 has both a window and a task to offer. While a new system is being presented the task
    // is held back and the window opens; in the normal state the task comes first.
    UIManager::instance().uiState = UIState::newSystemOpen;
    talkTo("npc_16");
    EXPECT_TRUE(shown("uiLayer/ReceivePanel(Clone)"));
    EXPECT_FALSE(TaskPanel::instance().isShow());
    UIManager::instance().uiState = UIState::normal;
    talkTo("npc_16");
    EXPECT_EQ(text(taskDialog + "MainTask/txtVillager"), "回收商人");

    talkTo("npc_3OR");
    EXPECT_THAT(texts(taskDialog), ElementsAre("镇魔塔主", "塔中镇着上古妖魔，闲人勿近。", "确 定"));
    // An NPC who only talks leaves the task id of the earlier talk in place.
    EXPECT_EQ(TaskPanel::instance().getTaskId(), "task_1_11");
}

TEST_F(Tasks, TheBoxOfAnNpcsWordsHoldsTheLongestWholeAndIsNotMostlyEmpty) {
    talkTo("npc_9");
    // The dialog is opened once and its live text is refilled with every description in turn, so
    // the box is measured with the font and width that players see.
    Text& words = node(taskDialog + "Dialogue/txtSay").get<Text>();
    float longest = 0;
    for (const auto& npc : excel::Npc.rows()) {
        if (npc->description.empty()) continue;
        words.setText(npc->description);
        frame();
        EXPECT_FALSE(words.overflows()) << npc->name;
        longest = std::max(longest, words.preferredHeight());
    }
    const float room = words.node().getSize().y;
    EXPECT_LE(longest, room); // at its own size, not shrunk
    // At least half of the box must be used by the longest text: for a height of 200 it has to
    // need between 100 and 200.
    EXPECT_GE(longest * 2, room);
}

TEST_F(Tasks, TheDialogShowsTheRewardsAndPressesItsButtonOnce) {
    list({{"task_1_4_02", TASK_COMPLETE}, {"task_2_1_01", TASK_ACCEPTABLE}});
    talkTo("npc_4");
    EXPECT_THAT(rewards(), ElementsAre("item_exp", "item_bindmoney", "equip_1_1_20"));
    // The button counts down from 10 and presses itself at the end; after these 3 seconds it reads
    // 7.
    wait(3);
    EXPECT_EQ(text(taskDialog + "MainTask/Get"), "领取奖励(<color=#01f439>7</color>)");
    click(taskDialog + "MainTask/Get");
    // Outlasts the whole countdown, so a press by the timer on top of the click would show up as a
    // second request.
    wait(11);
    EXPECT_THAT(asked<request::taskReward>(), ElementsAre(request::taskReward{TTYPE_MAIN}));

    talkTo("npc_19");
    EXPECT_THAT(rewards(), ElementsAre("item_exp", "item_bindmoney"));
    EXPECT_EQ(text(taskDialog + "MainTask/Get"), "接受任务(<color=#01f439>10</color>)");
    click(taskDialog + "closeBtn");
    // With the 0.3 seconds of the talk this makes 9.3, just short of the end: closing the dialog
    // neither sends the request at once nor stops the count.
    wait(9);
    EXPECT_THAT(asked<request::taskReward>(), IsEmpty());
    // The dialog is put away by moving it far to the right, not by switching it off, so its
    // position tells whether it can be seen.
    const auto isOnScreen = [&] { return node(taskDialog).getPos().x < 5000; };
    EXPECT_FALSE(waitUntil(isOnScreen, 3)) << "it came back in order to leave";
    // The same request serves for accepting a task and for claiming its reward; only the line of
    // the task is named.
    EXPECT_THAT(asked<request::taskReward>(), ElementsAre(request::taskReward{TTYPE_BRANCH}));
}

TEST_F(Tasks, AWindowOpenedDuringATalkLeavesTheDialogInFrontAndCountingDown) {
    // Only its own buttons send it away, even for a window for which the main screen steps aside.
    openAllFeatures();
    list({{"task_1_11", TASK_ACCEPTABLE}});
    const std::vector<std::pair<std::string, std::function<void()>>> windows{
        {"uiLayer/dailyActivity(Clone)",
         [&] {
             click("**/btnActivity(Clone)/btns/down/activity");
             receive(server::activityMgrActInfo{});
         }},
        {"uiLayer/Forging(Clone)",
         [&] {
             MainUI::instance().openMenu();
             frame(2);
             click("**/MainUIFunc(Clone)/left/equip/btnEquip");
             click("**/MainUIFunc(Clone)/equipBranch/forging");
         }},
    };
    for (const auto& [window, open] : windows) {
        // Clears the window of the turn before; the new talk then starts the dialog's countdown
        // afresh.
        UIManager::closeAllUI();
        talkTo("npc_16");
        ASSERT_TRUE(TaskPanel::instance().isShow());
        open();
        wait(0.3);
        ASSERT_TRUE(shown(window));
        EXPECT_TRUE(TaskPanel::instance().isShow()) << window;
        EXPECT_LT(node(taskDialog).getPos().x, 5000) << window;
        EXPECT_TRUE(drawsOver(node(taskDialog), node(window))) << window;
    }
    EXPECT_THAT(asked<request::taskReward>(), IsEmpty());
    // Reaches past the end of the last talk's countdown. Exactly one request may come, although
    // the dialog was opened twice.
    wait(10);
    EXPECT_THAT(asked<request::taskReward>(), ElementsAre(request::taskReward{TTYPE_MAIN}));
}

TEST_F(Tasks, LoggingOutPutsTheDialogAwayAndStopsItsCountdown) {
    list({{"task_1_1", TASK_ACCEPTABLE}});
    talkTo("npc_1");
    // Keeps hold of the label itself, so that it can still be read when the dialog is away. An
    // unchanged text after 11 seconds shows that the count has stopped and is not merely out of
    // sight.
    const Node& label = node(taskDialog + "MainTask/Get/txtGet");
    const std::string before = label.get<Text>().text();
    SdkManager::returnSelRole();
    wait(11);
    EXPECT_THAT(asked<request::taskReward>(), IsEmpty());
    EXPECT_EQ(label.get<Text>().text(), before);
    EXPECT_GT(node(taskDialog).getPos().x, 5000);
    EXPECT_FALSE(TaskPanel::instance().isShow());
    EXPECT_EQ(TaskPanel::instance().getTaskId(), std::nullopt);
    EXPECT_EQ(TaskManager::getMainTask(), nullptr);
}

TEST_F(Tasks, TheDialogDoesNotStayAboveTheLoginWindowAfterALostConnection) {
    talkTo("npc_1");
    ASSERT_TRUE(TaskPanel::instance().isShow());
    // A lost connection takes another way out than the return to the role selection above, and the
    // dialog has to go on this one too.
    Global::instance().returnToLogin();
    frame();
    EXPECT_GT(node(taskDialog).getPos().x, 5000);
}

TEST_F(Tasks, TheSlayerOfferShowsItsStarsRewardsAndRuns) {
    const std::string offer = taskDialog + "AcceptTask/";
    listSlayer(TASK_ACCEPTABLE, 3, 6);
    talkTo("npc_70");
    EXPECT_EQ(text(offer + "txtEPValue"), "266000");
    EXPECT_EQ(text(offer + "txtExploitValue"), "4000");
    // Three stars fill the pictures up to number 3 and leave number 4 empty.
    EXPECT_EQ(image(offer + "imgEmptyStar3"), "UI/Common/imgStar2");
    EXPECT_EQ(image(offer + "imgEmptyStar4"), "UI/Common/imgEmptyStar");
    EXPECT_EQ(text(offer + "txtNumber"), "1");
    EXPECT_FALSE(shown(offer + "Button"));

    // Star counts without a reward, such as 0 and 31, show 0 instead of failing.
    for (const auto& [stars, exp] : {std::pair{10, "706000"}, {0, "0"}, {31, "0"}}) {
        listSlayer(TASK_ACCEPTABLE, stars, 6);
        // The new stars are listed first and the answer to the refresh follows, upon which the
        // open offer shows the new reward.
        receive(server::dailyTaskRefStart{});
        EXPECT_EQ(text(offer + "txtEPValue"), exp);
    }

    // One of the 5 paid runs is bought: 5 - 5 + 1 gives 1 run to play, and 5 - 1 leaves 4 to buy.
    listSlayer(TASK_ACCEPTABLE, 3, 5, 1);
    talkTo("npc_70");
    EXPECT_EQ(text(offer + "txtNumber"), "1");
    EXPECT_EQ(text(offer + "Button"), "购买次数(4)");
    for (const auto* button : {"Button", "BUy", "Up", "Accept"}) click(offer + button);
    EXPECT_THAT(sent(), testing::IsSupersetOf<wire::Message>(
                            {request::dailyTaskBuyNum{"Chumo"}, request::dailyTaskRefStart{"dailytask_1"},
                             request::dailyTaskUpFinish{"Chumo"}, request::dailyTaskAccept{"dailytask_1"}}));
}

TEST_F(Tasks, AfterASlayerClaimTheDialogStaysOnlyFromLevel75) {
    // The levels on both sides of the limit, with the same messages for each.
    for (const int level : {74, 75}) {
        reachLevel(level);
        listSlayer(TASK_COMPLETE);
        click(confirm);
        EXPECT_THAT(asked<request::taskGo>(), ElementsAre(request::taskGo{"dailytask_1"}));
        talkTo("npc_70");
        EXPECT_EQ(text(taskDialog + "SlayerTask/txtTied2"), "60万绑金领取");
        click(taskDialog + "SlayerTask/Award3");
        // The third award is sent as 2, one less than the number in its button's name.
        EXPECT_THAT(sent(), Contains(request::dailyTaskReward{"dailytask_1", 2}));

        // The next offer is listed before the reward's answer, so that the dialog has something to
        // turn to when it stays open.
        listSlayer(TASK_ACCEPTABLE);
        receive(server::dailyTaskReward{});
        wait(0.3);
        EXPECT_EQ(TaskPanel::instance().isShow(), level == 75);
        EXPECT_EQ(shown(taskDialog + "AcceptTask"), level == 75);
    }
}

TEST_F(Tasks, EachKindOfMapHasItsTabAndTheOthersStayInReach) {
    enterMap(302);
    // Holding the panel allows a look at it after the next map has hidden it.
    const Ref<LeftPanel> invasion = LeftPanel::ifShown();
    EXPECT_TRUE(invasion->node().isInside(node(eventBody)));
    enterMap(304);
    EXPECT_FALSE(invasion->GetActive());
    EXPECT_TRUE(InstanceLeft::ifShown());
    EXPECT_FALSE(shown(tracker + "Toggle3"));

    enterMap(291);
    // Toggle3 is the dungeon's tab and Toggle4 the event's; a map shows the one that fits it,
    // beside the tabs for tasks and team.
    EXPECT_FALSE(shown(tracker + "Toggle4"));
    click(tracker + "Toggle1");
    EXPECT_TRUE(shown(taskRows));
    click(tracker + "Toggle2");
    click(tracker + "taskBg/organizeBody/btnTeam/create");
    click(tracker + "Toggle3");
    click(tracker + "taskBg/fubenBody/common/Exit");
    click(confirm);
    EXPECT_THAT(sent(), testing::IsSupersetOf<wire::Message>(
                            {request::teamMe{}, request::teamCreateOrQuit{}, request::fubenLeave{}}));

    enterMap(1);
    EXPECT_TRUE(shown(taskRows));
    EXPECT_FALSE(shown(tracker + "Toggle3"));
    // The place at rest is remembered, because the tracker slides 377 to the left and must come
    // back to exactly this point. Each wait lets the slide end.
    const Vec2 rest = centerOf(tracker);
    click(tracker + "telescopic");
    wait(0.6);
    EXPECT_EQ(centerOf(tracker), rest - Vec2(377, 0));
    click(tracker + "telescopic2");
    wait(0.6);
    EXPECT_EQ(centerOf(tracker), rest);
    EXPECT_TRUE(shown(tracker + "telescopic"));
}

TEST_F(Tasks, TheMineViewFollowsTheClockAndTheOre) {
    const std::string mine = eventBody + "kuangdong/";
    enterMap(242);
    // The mine is open from minute 5 up to the end of minute 8. The clock is set 30 seconds into
    // each minute, so 8:30 is still open and 9:30 is closed.
    for (const auto& [minute, state] :
         {std::pair{4, "未开启"}, {5, "已开启"}, {8, "已开启"}, {9, "未开启"}}) {
        LocalTime then = LocalTime::of(PlayerManager::getServerTime());
        then = {then.year, then.month, then.day, 16, minute, 30};
        // The difference is taken off the local clock, so lowering it moves the server's time
        // forward. To get from 10:00:00 to 16:04:30 it drops by 21870 seconds.
        PlayerManager::editPlayer().serverTimeDiffer -= then.toUnix() - PlayerManager::getServerTime();
        frame();
        EXPECT_THAT(text(mine + "des1"), HasSubstr(state)) << minute;
    }
    for (const auto& [ore, count] : {std::pair{7, "#FF0000FF>7/8"}, {8, "#00FF00FF>8/8"}}) {
        receive(server::bagList{.bagEnum = 1,
                                .list = {{.grid = "g", .id = "item_iron", .index = 1, .cnt = ore}}});
        frame();
        EXPECT_THAT(text(mine + "task"), HasSubstr(count));
    }
}

TEST_F(Tasks, TheMazeViewCountsDownAndShowsItsStage) {
    const std::string maze = eventBody + "MiZhenView/";
    // The message must be kept until the view exists, since nothing sends it again after the map
    // is entered.
    receive(server::mizhenQuery{1, "p2", 100}); // Before the view is shown.
    enterMap(321);
    frame();
    EXPECT_EQ(text(maze + "txtTitle"), "石墓迷宫一层(共4层)");
    // 100 seconds are 1:40. The seconds are left out of the check because the count is already
    // running.
    EXPECT_THAT(text(maze + "txtTime"), HasSubstr("时间 :00:01:"));
    EXPECT_EQ(image(maze + "zhuangtai1/imgPos"), "UI/shiMuMiZhen/p2");
    receive(server::mizhenQuery{0, "", 100});
    EXPECT_THAT(texts(maze + "zhuangtai1"), ElementsAre("未探索区域"));
    EXPECT_FALSE(shown(maze + "zhuangtai1/imgPos"));

    enterMap(329);
    receive(server::mizhenBossQuery{0, 2});
    // Just longer than the 2 seconds in the message, so the countdown has run out and the title
    // gives way to the notice that it is over.
    wait(2.1);
    EXPECT_THAT(texts(maze), ElementsAre("石墓密室", "已经结束", "BOSS状态：已击杀", "离开迷宫"));
}

} // namespace
} // namespace jade
