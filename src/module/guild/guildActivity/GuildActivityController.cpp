#include "module/guild/guildActivity/GuildActivityController.h"

#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/guildActivity/GuildActivityProxy.h"
#include "module/guild/guildActivity/GuildMiniView.h"
#include "module/mainUI/MainUI.h"
#include "module/task/TaskView.h"

namespace jade::GuildActivityController {
namespace {

/// The two trackers, while their maps are entered.
struct Trackers : Singleton<Trackers> {
    Ref<GuildBossMiniView> boss;
    Ref<GuildFireMiniView> fire;
};

/// The tracker of a map of that kind, made once, and shown again on a move between two such maps.
template <class View>
void enter(Ref<View>& tracker) {
    if (!tracker) {
        TaskView& taskView = MainUI::instance().getTaskView();
        taskView.onTaskTabCheck(TrackerTab::Event);
        tracker = View::create();
        tracker->onInit();
        taskView.addHuodongBodyChild(*tracker);
    }
    tracker->SetActive(true);
    tracker->update();
}

template <class View>
void clear(Ref<View>& tracker) {
    if (const Ref<View> view = std::exchange(tracker, {})) {
        view->clearData();
        view->node().destroy();
    }
}

} // namespace

void load() {
    EventManager::AddListener(events::enterGuildBossScene, &enterGuildBossScene);
    EventManager::AddListener(events::enterGuildFireScene, &enterGuildFireScene);
    EventManager::AddListener(events::clearGuildBossScene, &clearGuildBossScene);
    EventManager::AddListener(events::clearGuildFireScene, &clearGuildFireScene);
}

void enterGuildBossScene() {
    enter(Trackers::instance().boss);
}

void enterGuildFireScene() {
    enter(Trackers::instance().fire);
}

/// What the tracker counted goes with it, so that the next visit takes the server's seconds.
void clearGuildBossScene() {
    clear(Trackers::instance().boss);
    GuildActivityProxy::clearBossMiniViewData();
}

void clearGuildFireScene() {
    clear(Trackers::instance().fire);
    GuildActivityProxy::clearFireMiniViewData();
}

} // namespace jade::GuildActivityController
