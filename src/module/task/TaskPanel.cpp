/*
 * Runs the NPC dialog, which shows one of four sections and sends the player's answer to the
 * server. updatView keeps the record in taskData_, and the type held there decides which buttons
 * act: the daily ones need a DailyTaskRecord, the main one a TaskRecord. A TaskRecord also starts
 * a countdown that ends in onTaskBut, the same method that a tap calls. Tweener moves the dialog
 * between its resting position and the left, after which it is parked far away instead of being
 * hidden.
 */
#include "module/task/TaskPanel.h"

#include "common/CreatureTables.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/AudioManager.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int countdownSeconds = 10;
constexpr double slideSeconds = 0.2;
// The offset from the resting position at which a slide in starts and a slide out ends.
constexpr Vec2 slideAway{-438, 0};
constexpr Vec2 parkingPlace{50000, 50000};

void playRewardSound() {
    AudioManager::playSystem("receiveRewards");
}

} // namespace

void TaskPanel::onInit() {
    find<Button>("closeBtn").setClick(this, &TaskPanel::onHideEff);
    find<Button>("Dialogue/Confirm").setClick(this, &TaskPanel::onHideEff);
    find<Button>("MainTask/Get").setClick(this, &TaskPanel::onTaskBut);
    bindDailyButtons();
    for (const auto* button : {"MainTask/Get", "SlayerTask/Award3"})
        UISprite::playOn(find<Node>(button), "UI/Effect/10040", 1);
    // The label counts in units of 万, ten thousand, so a bindMoney of 50000 is written as 5万.
    for (const int key : {1, 2})
        find<Text>(fmt::format("SlayerTask/txtTied{}", key))
            .setText(fmt::format("{}万绑金领取", excel::dailyTask::rewardRate.at(key)->bindMoney / 10000));

    // This and the next line must read the template's own values: later the slides and park move
    // the node, and showRuns overwrites the text.
    restPosition_ = node().anchoredPosition();
    buyFormat_ = find<Text>("AcceptTask/Button/Text").text();
    EventManager::AddListener(events::gameClearData, {this, &TaskPanel::putAway});
}

void TaskPanel::bindDailyButtons() {
    // The record is looked up at the click, not when binding, so the buttons serve whichever daily
    // task is shown by then. With no record or a TaskRecord, the click does nothing.
    const auto bind = [this](std::string_view path, auto action) {
        find<Button>(path).setClick(this, [this, action] {
            if (const auto* daily = std::get_if<DailyTaskRecord>(&taskData_)) action(*daily);
        });
    };
    // Accepting closes the dialog. The other daily buttons only send their request and leave it
    // open.
    bind("AcceptTask/Accept", [this](const DailyTaskRecord& daily) {
        Msg::dailyTaskAccept(daily.taskId);
        onHideEff();
    });
    bind("AcceptTask/BUy", [](const DailyTaskRecord& daily) { Msg::dailyTaskRefStart(daily.taskId); });
    bind("AcceptTask/Up", [](const DailyTaskRecord& daily) { Msg::dailyTaskUpFinish(daily.dailyTaskType); });
    bind("AcceptTask/Button",
         [](const DailyTaskRecord& daily) { Msg::dailyTaskBuyNum(daily.dailyTaskType); });
    for (const int multiple : {1, 2, 3})
        bind(fmt::format("SlayerTask/Award{}", multiple), [multiple](const DailyTaskRecord& daily) {
            // The multiples 1, 2 and 3 are sent as 0, 1 and 2.
            Msg::dailyTaskReward(daily.taskId, multiple - 1);
            playRewardSound();
        });
}

void TaskPanel::onHide() {
    teskTime_.stop();
    slots_.clear();
}

// Both slides are removed before parking, as a slide in that went on running would carry the
// dialog back to its place.
void TaskPanel::putAway() {
    teskTime_.stop();
    Tweener::remove({this, &TaskPanel::slideIn});
    Tweener::remove({this, &TaskPanel::slideOut});
    taskData_ = {};
    park();
}

// Empty before the first record, after putAway, and once onTaskBut has sent its request.
std::optional<std::string> TaskPanel::getTaskId() const {
    if (const auto* task = std::get_if<TaskRecord>(&taskData_)) return task->taskId;
    if (const auto* daily = std::get_if<DailyTaskRecord>(&taskData_)) return daily->taskId;
    return std::nullopt;
}

// Sliding

void TaskPanel::onShowEff() {
    isShow_ = true;
    Tweener::remove({this, &TaskPanel::slideOut});
    // Puts the dialog at the start of its path at once, without waiting for the first step of the
    // slide. One that is already in place therefore slides in anew.
    slideIn(0);
    Tweener::add(slideSeconds, {this, &TaskPanel::slideIn}, nullptr, Tweener::QUAD_EASE_IN_OUT);
}

// isShow_ stays true during the slide, since slideOut moves the node only while it is set;
// onSlidOut clears it at the end.
void TaskPanel::onHideEff() {
    Tweener::remove({this, &TaskPanel::slideIn});
    Tweener::add(slideSeconds, {this, &TaskPanel::slideOut}, {this, &TaskPanel::onSlidOut},
                 Tweener::QUAD_EASE_IN_OUT);
}

// At 0 the dialog is 438 to the left of its resting position, at 0.5 it is 219 away, and at 1 it
// is in place.
void TaskPanel::slideIn(float progress) {
    node().setAnchoredPosition(restPosition_ + slideAway * (1 - progress));
}

void TaskPanel::slideOut(float progress) {
    // One that is away already does not come back in order to leave.
    if (isShow_) node().setAnchoredPosition(restPosition_ + slideAway * progress);
}

// Parks before notifying, so a listener already finds isShow() false.
void TaskPanel::onSlidOut() {
    park();
    EventManager::Notify(events::closeSystemGuide, std::string(uiPath), node().name());
}

void TaskPanel::park() {
    setPos(parkingPlace);
    isShow_ = false;
}

// The sections

void TaskPanel::showSection(std::string_view name) {
    onShowEff();
    for (const std::string_view section : {"MainTask", "AcceptTask", "SlayerTask", "Dialogue"})
        find<Node>(section).SetActive(section == name);
}

void TaskPanel::showNpcMsg(std::string_view npcId) {
    const auto npc = excel::Npc.findOrLog(npcId);
    if (!npc) return;
    showSection("Dialogue");
    find<Text>("Dialogue/txtBoss").setText(npc->name);
    find<Text>("Dialogue/txtSay").setText(unescapeLineBreaks(npc->description));
}

// Both table rows are looked up before anything changes, so an unknown task or NPC leaves the
// dialog, the record and a running countdown untouched.
void TaskPanel::updatView(const TaskRecord& record) {
    const auto task = excel::Task.findOrLog(record.taskId);
    const auto npc = task ? excel::Npc.findOrLog(task->taskData.npcRefId) : nullptr;
    if (!npc) return;

    // Must be stored before the countdown starts, because showCountdown dereferences the task
    // found through it.
    taskData_ = record;
    showSection("MainTask");
    find<Text>("MainTask/txtVillager").setText(npc->name);
    find<Text>("MainTask/txtDescribe").setText(task->desc);
    showRewards(*task);

    teskTime_.start(countdownSeconds, {this, &TaskPanel::showCountdown}, {this, &TaskPanel::onTimeUp});
}

void TaskPanel::showRewards(const TaskRow& task) {
    const PlayerRecord& hero = PlayerManager::player();
    // The slots of the previous task go first, as add only appends.
    slots_.clear();
    for (const auto& reward : task.rewardsFor(hero.job, hero.sex))
        slots_.add(find<Node>("MainTask/Award/Viewport")).onInit({.id = reward.itemId, .cnt = reward.cnt});
}

void TaskPanel::updatView(const DailyTaskRecord& record) {
    const auto task = excel::dailyTask::dailyTask.findOrLog(record.taskId);
    const auto type = findDailyType(record.dailyTaskType);
    if (!task || !type) return;

    taskData_ = record;
    // A countdown left from a TaskRecord has to stop here: with a daily record remembered,
    // rememberedTask() is null and showCountdown would dereference it.
    teskTime_.stop();
    // A complete task gets the section with the reward buttons; any other state gets the one with
    // stars and runs, which are filled in only there.
    const bool isComplete = record.taskState == TASK_COMPLETE;
    Node& section = find<Node>(isComplete ? "SlayerTask" : "AcceptTask");
    showSection(section.name());
    section.find<Text>("txtDescribe").setText(task->desc);
    showDailyReward(section, record);
    if (isComplete) return;
    showStars(record.taskStart);
    showRuns(record, *type);
}

// Redraws only the stars and the reward. The remembered record, which the buttons use, stays the
// one from updatView.
void TaskPanel::refStar(const DailyTaskRecord& record) {
    UISprite::playOn(find<Node>("AcceptTask/imgEmptyStar5"), "UI/Effect/10035", 1, true);
    showStars(record.taskStart);
    showDailyReward(find<Node>("AcceptTask"), record);
}

void TaskPanel::showStars(int stars) {
    // With 3 stars, images 1 to 3 are full and the rest are empty.
    for (int star = 1; star <= mostTaskStars; ++star)
        find<Image>(fmt::format("AcceptTask/imgEmptyStar{}", star))
            .setUrl(star <= stars ? "UI/Common/imgStar2" : "UI/Common/imgEmptyStar");
}

// Without a reward row for this type and level, both values read 0.
void TaskPanel::showDailyReward(Node& section, const DailyTaskRecord& record) {
    const auto reward = findDailyReward(record.dailyTaskType, PlayerManager::player().level);
    section.find<Text>("txtEPValue").setText(reward ? reward->expFor(record.taskStart) : 0);
    section.find<Text>("txtExploitValue").setText(reward ? reward->featsFor(record.taskStart) : 0);
}

void TaskPanel::showRuns(const DailyTaskRecord& record, const DailyTypeRow& type) {
    // The server counts the runs that are still for sale among those that are left.
    const std::int64_t forSale = std::int64_t{type.buynum} - record.buyNum;
    // With buynum 5 and buyNum 2, 3 runs are for sale, so a num of 7 shows 4. A num below the runs
    // for sale shows 0, not a negative number.
    find<Text>("AcceptTask/txtNumber").setText(std::max<std::int64_t>(record.num - forSale, 0));
    // With a buynum of 5, the button appears at a num of 5 and disappears at 6.
    find<Node>("AcceptTask/Button").SetActive(record.num <= type.buynum);
    find<Text>("AcceptTask/Button/Text").setText(fillFormat(buyFormat_, forSale));
}

// The countdown

RowPtr<TaskRow> TaskPanel::rememberedTask() const {
    // Null unless a TaskRecord is held and its task is in the table.
    const auto* record = std::get_if<TaskRecord>(&taskData_);
    return record ? excel::Task.find(record->taskId) : nullptr;
}

// Needs a remembered task. updatView makes sure of one before it starts the countdown, and the
// methods that replace or empty the record also stop the countdown.
void TaskPanel::showCountdown(std::int64_t secondsLeft) {
    const TalkType type = rememberedTask()->taskData.type;
    const std::string seconds =
        type == STATE_NONE ? numberText(secondsLeft) : colored(secondsLeft, "#01f439");
    find<Text>("MainTask/Get/txtGet")
        .setText(fmt::format("{}({})", type == STATE_RECEIVE ? "接受任务" : "领取奖励", seconds));
}

// The 0 is written first, as onTaskBut empties the record that showCountdown reads.
void TaskPanel::onTimeUp() {
    showCountdown(0);
    onTaskBut();
}

// Stopping the countdown first keeps it from pressing the button again after a tap. Without a
// remembered task no request is sent, but the sound still plays.
void TaskPanel::onTaskBut() {
    teskTime_.stop();
    if (const auto task = rememberedTask()) {
        Msg::taskReward(task->taskType);
        // The request names no task, so a second one, while the dialog slides out, would claim the next.
        taskData_ = {};
        onHideEff();
    }
    playRewardSound();
}

} // namespace jade
