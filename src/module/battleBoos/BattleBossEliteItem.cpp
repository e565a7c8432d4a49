/*
 * Fills one row of the elite list from its entry, counts its time down as the panel calls tick,
 * and asks to enter the boss's map when its button is tapped.
 */
#include "module/battleBoos/BattleBossEliteItem.h"

#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "module/battleBoos/BattleBoosMsg.h"
#include "module/misc/Tip.h"
#include "scene/MapManager.h"
#include "utils/StringUtil.h"

namespace jade {
namespace {
constexpr std::string_view systemCaller = "系统";
}

// A boss or a map without a row leaves its text empty.
void BattleBossEliteItem::onInit(const BossListEntry& entry) {
    const auto monster = excel::Monster.find(entry.monsterId);
    find<Text>("name").setText(monster ? monster->name : "");
    find<Text>("level").setText(monster ? fmt::to_string(monster->level) : "");
    find<Text>("caller").setText(entry.caller == systemCaller ? std::string("无") : literal(entry.caller));
    mapId_ = entry.mapId.empty() ? 0 : entry.mapId.front();
    const auto scene = excel::Scene.find(mapId_);
    find<Text>("map").setText(scene ? scene->name : "");
    residueTime = entry.remainSec;
    // Kept apart from residueTime, because 0 has two meanings: a boss sent with 0 has no limit,
    // while one sent with 2 reaches 0 after two ticks and must not then read as permanent.
    isLasting_ = entry.remainSec == 0;
    find<Button>("go").setClick(this, &BattleBossEliteItem::onGo);
    drawTime();
}

void BattleBossEliteItem::tick() {
    if (isLasting_ || residueTime <= 0) return;
    --residueTime;
    drawTime();
}

void BattleBossEliteItem::drawTime() {
    find<Text>("time").setText(isLasting_ ? std::string("永久")
                                          : StringUtil::formatSecondsToString(double(residueTime)));
}

void BattleBossEliteItem::onGo() const {
    // On the boss's own map there is nowhere to go, so a tip replaces the request.
    if (mapId_ == MapManager::instance().getMapId()) return Tip::show("已在该地图中!");
    BattleBoosMsg::C_NpcEnter(mapId_);
}

} // namespace jade
