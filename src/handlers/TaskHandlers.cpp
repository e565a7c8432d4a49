// Tasks.

#include "Handle.h"

#include "manager/EventManager.h"
#include "module/systemOpen/SystemOpenEvents.h"
#include "module/userGuide/UserGuideEvents.h"
#include "store/TaskManager.h"

namespace jade::Handle {

void taskList(const server::taskList& message) {
    TaskManager::setTaskList(message.list);
    // An unlocked feature or a guide that starts here holds the automatic click back.
    EventManager::Notify(events::firstReadSystemOpen);
    EventManager::Notify(events::checkOpenSystem);
    EventManager::Notify(events::checkTaskGuide);
    TaskManager::checkAutoCickTask();
}

void taskOpenNpcPanel(const server::taskOpenNpcPanel& message) {
    TaskManager::taskOpenNpcPanel(message.npcId);
}

void dailyTaskList(const server::dailyTaskList& message) {
    TaskManager::setdailyTaskList(message.list);
}

void dailyTaskRefStart(const server::dailyTaskRefStart&) {
    TaskManager::refStar();
}

void dailyTaskBuyNum(const server::dailyTaskBuyNum&) {
    TaskManager::refresh();
}

void dailyTaskReward(const server::dailyTaskReward&) {
    TaskManager::refresh();
}

void dailyTaskUpFinish(const server::dailyTaskUpFinish&) {
    TaskManager::refresh();
}

// The client has no use for these.
void dailyTaskAccept(const server::dailyTaskAccept&) {}
void taskReward(const server::taskReward&) {}

} // namespace jade::Handle
