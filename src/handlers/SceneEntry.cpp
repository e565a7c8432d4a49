// The server puts the hero on a map: after each login, and at every change of map.

#include "Handle.h"

#include "Global.h"
#include "engine/core/Failure.h"
#include "engine/core/Guard.h"
#include "loading/LoadingPanel.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/battleBoos/BossRefreshTime.h"
#include "module/bossHead/bossHead.h"
#include "module/demonIntrude/LeftPanel.h"
#include "module/expPerMin/ExpPerMin.h"
#include "module/goldCarnival/TracePanel.h"
#include "module/guild/GuildEvents.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mirageTemple/InstanceLeft.h"
#include "module/mission/SixSamsaraMission.h"
#include "module/welcome/Welcome.h"
#include "scene/CameraCtrl.h"
#include "scene/MapManager.h"
#include "store/PlayerManager.h"
#include "store/SystemSetManager.h"
#include "wire/Msg.h"

namespace jade::Handle {
namespace {

/// The kinds of map whose event has a tracker under the same word.
constexpr std::string_view eventKinds[] = {"mjdb", "sm_1", "sm_2", "sm_3", "mzrq", "ybjnh", "hysd",
                                           "bjjl", "wzzc", "ldlh", "hhbs", "hhkh", "cbtx"};
// Inclusive: on day 7 the event menu is still asked for on first entry, on day 8 it is not.
constexpr int lastDayOfOpeningEvents = 7;

/// Throws unless there is a role, and a map to put it on.
void checkEntry(int mapId) {
    ensure(PlayerManager::getPlayerData(), "no role is logged in");
    // The load serves as a test here: it fails before sceneEnter has changed any state.
    MapModule::load(excel::Scene.at(mapId)->mapFile);
}

// Takes the kind of the map being left, not of the one entered. A kind without a line here has
// nothing to clear.
void clearTracker(std::string_view kind) {
    if (kind == "ldlh") SixSamsaraMission::clearSixSamsara();
    if (kind == "ybjnh") TracePanel::clearData();
    if (kind == "mzrq") LeftPanel::clearData();
    if (kind == "hysd") InstanceLeft::clearData();
    if (kind == "hhbs") EventManager::Notify(events::clearGuildBossScene);
    if (kind == "hhkh") EventManager::Notify(events::clearGuildFireScene);
}

// Chooses the layout of the task area by the kind of map. The kinds with a layout of their own
// come first; "sm_2" is found in eventKinds and passed on under the same word, and a kind that
// matches nothing gets the common layout.
void setTaskArea(const std::string& kind) {
    MainUI& hud = MainUI::instance();
    if (kind == "zskd") {
        hud.huodongMap("kuagndong");
        KuangdongtimePanel::open();
    } else if (kind == "swlc" || kind == "fuben") {
        hud.fubenMap(kind);
    } else if (kind == "xbt") {
        hud.fubenMap("");
    } else if (std::ranges::count(eventKinds, kind) > 0) {
        hud.huodongMap(kind);
    } else {
        hud.commonMap();
    }
}

void sendFirstEntryQueries() {
    Msg::taskList();
    Msg::dailyTaskList();
    Msg::kuangdongNum();
    Msg::fubenTaskFunBenNum();
    Msg::fubenSwlcNum();
    Msg::equipList();
    Msg::bagList(BagKind::Bag);
    Msg::friendReqFriendApplyList();
    Msg::skillQuick();
    Msg::lunhuiQuery();
    Msg::scenePkModeQuery();
    SystemSetManager::getServerInfo();
    Msg::friendReqFriendList();
    Msg::roleAutoItemList();
    Msg::ringRebornCdUpdate();
    if (PlayerManager::serverDay() <= lastDayOfOpeningEvents) Msg::marketActMgrOpenList();
}

// Second half of an entry, run as the callback that sceneEnter gives to enterScene. It sets up
// camera, light and HUD behind the overlay, and only then uncovers the map and reports to the
// server.
void onMapBuilt(const server::sceneEnter& entry, const SceneRow& scene) {
    MainUI& hud = MainUI::instance();
    LoadingPanel::show("准备进入场景...");
    CameraCtrl::moveTo(entry.x, entry.z);
    UIManager::showLightByValue(static_cast<int>(scene.light));
    // A tracker that fails must not leave the player behind the overlay, on a map that sends no ticks.
    guard({"task area", scene.taskViewType}, [&] { setTaskArea(scene.taskViewType); });
    // Outside the guard, so the lock is set or released even when the task area has failed.
    hud.setIsLockSelectMode(scene.taskViewType == "cbtx");
    // Reads the old flag and sets it in one step: the first entry sees false and sends the
    // queries, later ones see true and skip them for as long as the flag stays set.
    if (!std::exchange(Global::instance().msgRequest, true)) sendFirstEntryQueries();
    hud.show();
    LoadingPanel::hide();
    AudioManager::playBackgroundMusic("Audio/" + scene.audio);
    // Stops auto-hunt by the same path as a server message: any type other than 1 clears the flag
    // in Global and on the HUD.
    skillHunt({.type = 0});
    if (PlayerManager::player().level == 1) Welcome::play();
    Msg::sceneEnterOk();
    ExpPerMin::setShown(ExpPerMin::isShownOn(entry.mapId));
}

} // namespace

// Checks the entry, clears away what belongs to the old map and starts building the new one;
// onMapBuilt does the rest. If checkEntry throws, guard gives false and the entry is dropped with
// the map id and the open windows untouched, and the overlay hidden.
void sceneEnter(const server::sceneEnter& message) {
    if (!guard({"message", "sceneEnter"}, [&] { checkEntry(message.mapId); })) return LoadingPanel::hide();

    LoadingPanel::show("场景初始化...");
    Global& global = Global::instance();
    global.objId = message.objId;
    MapManager& maps = MapManager::instance();
    // Has to come before setMapId, which overwrites the id of the map being left. That map may be
    // missing from the table, so it is looked up with find and tested below; the new one has
    // passed checkEntry.
    const auto left = excel::Scene.find(maps.getMapId()), scene = excel::Scene.at(message.mapId);
    maps.setMapId(message.mapId);
    UIManager::closeAllUI();
    BossRefreshTime::reset();
    bossHead::clearId();
    // Moving between two maps of the same kind keeps the tracker's data. From "ldlh" to "mzrq" the
    // data of "ldlh" is cleared, from "ldlh" to "ldlh" nothing is.
    if (left && left->taskViewType != scene->taskViewType) clearTracker(left->taskViewType);

    // The message and the table row are captured by value, because the reference to the message
    // need not outlive this handler while the callback may run later.
    global.enterScene(message.mapId, scene->mapFile, [message, scene] { onMapBuilt(message, *scene); });
    MainUI::instance().uiContainer(true);
    EventManager::Notify(events::btnActivityShowUI);
}

} // namespace jade::Handle
