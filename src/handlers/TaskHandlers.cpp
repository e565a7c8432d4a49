// Tasks.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/systemOpen/SystemOpenEvents.h"

namespace jade::Handle {

void dailyTaskBuyNum(const server::dailyTaskBuyNum&) {
    notBuiltYet("Handle.dailyTaskBuyNum");
}

void dailyTaskList(const server::dailyTaskList&) {
    notBuiltYet("Handle.dailyTaskList");
}

void dailyTaskRefStart(const server::dailyTaskRefStart&) {
    notBuiltYet("Handle.dailyTaskRefStart");
}

void dailyTaskReward(const server::dailyTaskReward&) {
    notBuiltYet("Handle.dailyTaskReward");
}

void dailyTaskUpFinish(const server::dailyTaskUpFinish&) {
    notBuiltYet("Handle.dailyTaskUpFinish");
}

void taskList(const server::taskList&) {
    notBuiltYet("Handle.taskList");
    EventManager::Notify(events::firstReadSystemOpen);
    EventManager::Notify(events::checkOpenSystem);
}

void taskOpenNpcPanel(const server::taskOpenNpcPanel&) {
    notBuiltYet("Handle.taskOpenNpcPanel");
}

// The client has no use for these.
void dailyTaskAccept(const server::dailyTaskAccept&) {}
void taskReward(const server::taskReward&) {}

} // namespace jade::Handle
