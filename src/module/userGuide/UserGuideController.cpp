/*
 * Turns events of the game into starts of guide nodes. Shown windows, unlocked features, new
 * levels and stored tasks are looked up in `UserGuideProxy`, and the id found goes out as an event
 * that `UserGuideFacade` hears. Two timers run beside this: one counts how long the hero stands
 * and at last points at the tracker, the other reports changes of his action while the tracker's
 * node is up. The facade also has the actions of a node's row performed here, before it builds the
 * node's panel.
 */
#include "module/userGuide/UserGuideController.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mainUI/btnActivity.h"
#include "module/noticeWindow/windows/TaskHint.h"
#include "module/task/TaskPanel.h"
#include "module/userGuide/UserGuideEvents.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/PlayerManager.h"
#include "store/StoreEvents.h"
#include "store/StrengthenManager.h"
#include "store/TaskManager.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {
namespace {

constexpr double watchSeconds = 0.5;
constexpr std::string_view taskDialogName = "Task(Clone)";
constexpr std::string_view trackerBody = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/rectBody";

// An empty id must stop here, because `startGuide` without an id means going on to the next node
// of the chain.
void startIfAny(std::optional<int> guideId) {
    if (guideId) EventManager::Notify(events::startGuide, guideId);
}

bool isActiveAt(std::string_view path) {
    const Node* node = UIManager::canvas().find(path);
    return node && node->GetActive();
}

// The name of the task dialog is also that of the tracker and therefore on the ignore list, so the
// dialog needs this exception to be noticed at all.
bool isHeeded(std::string_view windowName) {
    return windowName == taskDialogName || !UserGuideProxy::isExistIgnore(windowName);
}

/// True when nothing is open.
bool checkUIState() {
    // The task dialog passes as ignored here because of its name. That is why it is asked about
    // separately at the end.
    const auto isOpen = [](const auto& window) {
        return window->GetActive() && !UserGuideProxy::isExistIgnore(window->name());
    };
    for (const UILayer layer : {UILayer::uiLayer, UILayer::topLayer})
        if (std::ranges::any_of(UIManager::layer(layer).childNodes(), isOpen)) return false;

    const Node& hints = UIManager::layer(UILayer::tinkShowLayer);
    if (hints.childCount() > 0 && hints.getChild(0).GetActive()) return false;
    const TaskPanel* dialog = TaskPanel::ifBuilt();
    return !dialog || !dialog->isShow();
}

bool isDialogGuideDue() {
    const std::optional<std::string> taskId = TaskPanel::instance().getTaskId();
    const auto guide = UserGuideProxy::getGuideConfig(dialogGuide);
    // Without a row for the dialog's guide the button stays null, and the answer is false.
    const Node* button = guide ? UIManager::canvas().find(guide->guideCom) : nullptr;
    // The dialog remembers its last task also while it shows an NPC's small talk.
    return taskId && TaskManager::isAutoClickTask(*taskId) && button && button->isShown();
}

void checkTaskGuide() {
    // The step may have been done in a prompt whose going nobody hears of.
    EventManager::Notify(events::checkGuideState);
    // The pruning must come before the look-up, or a guide that the story has already passed could
    // be given as due.
    UserGuideProxy::rejectGuide();
    startIfAny(UserGuideProxy::isStartTaskGuide());
}

// Each `return` ends one action only; the loop in `parseEventData` goes on with the row's next
// action.
void perform(const GuideEventType& action) {
    using enum GuideEventType::Kind;
    switch (action.type) {
    case OpenMenus:
        MainUI::instance().openMenu();
        MainUI::instance().activityBtns().compelOpen();
        return EventManager::Notify(events::notAllowShrink);
    case StopHero: return Msg::sceneJoystickStop();
    case OpenNpc: return TaskManager::taskOpenNpcPanel(action.npcId);
    case OpenFeature:
        return StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN,
                                          {.openKey = action.id, .tab = action.tab});
    default: return;
    }
}

void parseEventData(int guideId) {
    // The hints would take the tap that is meant for the node's control.
    TaskHint::hideIfShown();
    if (const auto guide = UserGuideProxy::getGuideConfig(guideId))
        for (const GuideEventType& action : guide->eventData) perform(action);
}

} // namespace

void UserGuideController::init() {
    using Self = UserGuideController;
    const auto onUnlocked = [](const std::string& key) {
        startIfAny(UserGuideProxy::getNewOpenSystemGuide(key));
    };
    const auto onLevel = [] { startIfAny(UserGuideProxy::getLvGuide(PlayerManager::player().level)); };
    // This arrives before the facade moves on. If the tracker's node has a successor, its start
    // stops the watch again.
    const auto onTap = [this](int guideId) {
        if (guideId == trackerGuide) startCheckTask();
    };
    EventManager::AddListener(events::openSystemGuide, {this, &Self::onWindowShown});
    EventManager::AddListener(events::closeSystemGuide, {this, &Self::onWindowHidden});
    EventManager::AddListener(events::openNewSystemGuide, {this, onUnlocked});
    EventManager::AddListener(events::lvUp, {this, onLevel});
    EventManager::AddListener(events::checkTaskGuide, {this, &checkTaskGuide});
    EventManager::AddListener(events::taskClickEvent, {this, onTap});
    EventManager::AddListener(events::parseEventData, {this, &parseEventData});
    EventManager::AddListener(events::startCheckTask, {this, &Self::startCheckTask});
    EventManager::AddListener(events::closeCheckTask, {this, &Self::closeCheckTask});
    EventManager::AddListener(events::resetCheckToal, {this, &Self::resetCheckToal});
    EventManager::AddListener(events::checkStartTaskTimeOut, {this, &Self::checkStartTaskTimeOut});
    EventManager::AddListener(events::stopCheckTaskTimtOut, {this, &Self::stopCheckTaskTimtOut});
    EventManager::AddListener(events::gameClearData, {this, &Self::gameClearData});
}

void UserGuideController::onWindowShown(const std::string& templatePath, const std::string& name) {
    if (!isHeeded(name)) return;
    EventManager::Notify(events::closeTaskGuide);
    const bool isGuidedDialog = templatePath == TaskPanel::uiPath && isDialogGuideDue();
    // The dialog's own guide takes precedence over one that the table names for the window. If
    // neither applies, the id is empty and nothing starts.
    startIfAny(isGuidedDialog ? dialogGuide : UserGuideProxy::getOpenSystemGuide(templatePath));
}

void UserGuideController::onWindowHidden(const std::string&, const std::string& name) {
    if (!isHeeded(name)) return;
    // This is read before the event, whose handler may clear it. Only when a node has ended with
    // this window, and nothing else is open, is the story asked to go on.
    const bool wasGuiding = UserGuideProxy::getGuideing();
    EventManager::Notify(events::checkGuideState);
    if (wasGuiding && !UserGuideProxy::getGuideing() && name != taskDialogName && checkUIState())
        TaskManager::checkAutoCickTask();
    // The watch may start while a node is still up, since `checkStartGuide` ends it in that case.
    startCheckTask();
}

void UserGuideController::gameClearData() {
    closeCheckTask();
    stopCheckTaskTimtOut();
    idleCount_ = UserGuideProxy::getMaxCheckTotal();
    hasSeenHero_ = false;
}

void UserGuideController::startCheckTask() {
    const Callback<> watch{this, &UserGuideController::checkRoleStopRun};
    // Many events ask for the watch, such as each heeded window that closes. One that already runs
    // is left alone. It is found by its object and method, so `closeCheckTask` needs no handle to
    // remove it.
    if (!Timer::has(watch)) Timer::add(watch, watchSeconds);
}

void UserGuideController::closeCheckTask() {
    Timer::remove({this, &UserGuideController::checkRoleStopRun});
}

void UserGuideController::resetCheckToal() {
    // Entering a scene leads here. Until a hero has been seen the count must stay full, or the
    // first scene would wipe out the head start.
    if (hasSeenHero_) idleCount_ = 0;
}

void UserGuideController::checkRoleStopRun() {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    hasSeenHero_ = true;
    // A full count of 6 becomes 7 at the first look at a standing hero and passes the test below
    // at once. From 0 it takes six standing looks in a row, about 3 seconds at 0.5 seconds each. A
    // look at any other action puts the count back to 0.
    idleCount_ = hero->actionState.action == ACTION_STAND ? idleCount_ + 1 : 0;
    if (idleCount_ < UserGuideProxy::getMaxCheckTotal()) return;
    idleCount_ = 0;
    checkStartGuide();
}

void UserGuideController::checkStartGuide() {
    // A running node or a hidden tracker ends the watch, while a missing main task only lets it
    // count again from 0.
    if (UserGuideProxy::getGuideing() || !isActiveAt(trackerBody)) return closeCheckTask();
    const TaskRecord* main = TaskManager::getMainTask();
    if (!main) return;

    // The watch ends here whether or not a node starts. A window's closing or the end of a chain
    // starts it again.
    closeCheckTask();
    // The button is addressed by the task's id: for a task "101" the path ends in
    // "rectBody/taskContent/101/gotoBtn". It changes with each task, so the path in the guide's
    // row cannot serve.
    if (checkUIState() && TaskManager::isAutoClickTask(main->taskId) &&
        UserGuideProxy::getGuideConfig(trackerGuide))
        EventManager::Notify(events::startGuideAt, trackerGuide,
                             fmt::format("{}/taskContent/{}/gotoBtn", trackerBody, main->taskId));
}

void UserGuideController::checkStartTaskTimeOut(int guideId) {
    if (guideId != trackerGuide) return;
    // The panel has just armed its timeout as if the hero stood. Starting from the same
    // assumption, the first look reports only a hero who does something else.
    lastAction_ = ACTION_STAND;
    Timer::add({this, &UserGuideController::checkTaskGuideTimeOut}, watchSeconds);
}

void UserGuideController::stopCheckTaskTimtOut() {
    lastAction_ = ACTION_STAND;
    Timer::remove({this, &UserGuideController::checkTaskGuideTimeOut});
}

void UserGuideController::checkTaskGuideTimeOut() {
    const ObjHuman* hero = GameScene::hero();
    // Only a change is reported, so a hero who keeps standing does not restart the timeout. Going
    // from one busy action to another sends false again, which finds the timeout already removed.
    if (!hero || hero->actionState.action == lastAction_) return;
    lastAction_ = hero->actionState.action;
    EventManager::Notify(events::updateTimeOutAction, lastAction_ == ACTION_STAND);
}

} // namespace jade
