#include "module/battleBoos/BattleBossUpdate.h"

#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "module/battleBoos/BattleBoosMsg.h"
#include "module/battleBoos/BattleBoosProxy.h"
#include "module/mainUI/MainUIEvents.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double shownSeconds = 10;
constexpr auto fightingBoss = "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/fightingBoss";

} // namespace

void BattleBossUpdate::onInit() {
    find<Button>("BossUpdateBg/moveBoss").setClick(this, &BattleBossUpdate::onMoveBoss);
}

void BattleBossUpdate::startView(int mapId, const std::string& bossId) {
    mapId_ = mapId;
    find<Text>("BossUpdateBg/bossInfo")
        .setText(fmt::format(
            "<color=#FBFF00FF>{}</color><color=#9DFF00FF>{}</color><color=#AA9B7FFF>已刷新!</color>",
            BattleBoosProxy::getMapName(mapId).value_or(""), BattleBoosProxy::getBoosName(bossId)));
    Timer::remove(this, &BattleBossUpdate::onTimeUp);
    Timer::once({this, &BattleBossUpdate::onTimeUp}, shownSeconds);
}

/// The activity bar opens, and the notice moves under its button, where the closing of all windows leaves it.
void BattleBossUpdate::onShow() {
    EventManager::Notify(events::compelOpen);
    if (Node* button = UIManager::canvas().find(fightingBoss); button && node().parent() != button)
        node().setParent(button);
}

void BattleBossUpdate::onTimeUp() {
    Timer::remove(this, &BattleBossUpdate::onTimeUp);
    hide();
}

/// Whatever the map's own way in, the notice goes through its NPC.
void BattleBossUpdate::onMoveBoss() {
    Timer::remove(this, &BattleBossUpdate::onTimeUp);
    hide();
    BattleBoosMsg::C_NpcEnter(mapId_);
}

} // namespace jade
