// The NPC dialogs on the shared entry template that lead into the boss floors and the treasure dungeon.

#include "common/CreatureTables.h"
#include "module/misc/Tip.h"
#include "module/mission/BossMission.h"
#include "module/mission/BossTables.h"
#include "module/mission/KingMission.h"
#include "module/mission/TreasureHuntPanel.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

#include <charconv>

namespace jade {
namespace {

/// The key of the boss map that the NPC's command names, or empty.
std::string bossKeyOf(std::string_view npcId) {
    const auto npc = excel::Npc.find(npcId);
    return npc ? npc->cmd.argument : std::string();
}

/// The number after the underscore of a key such as "bzj_2", or 1.
int floorOfKey(std::string_view key) {
    const auto underscore = key.rfind('_');
    int floor = 0;
    if (underscore == std::string_view::npos) return 1;
    const std::string_view digits = key.substr(underscore + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), floor);
    return error == std::errc() && end == digits.data() + digits.size() && floor >= 1 ? floor : 1;
}

/// "VIP2(VIP1花费10元宝进入 )": the level that the floor asks for, then what each lower level pays.
std::string vipCondition(int floor, const std::vector<std::int64_t>& vipLvGold) {
    if (floor <= 1) return fmt::format("VIP{}", floor);
    std::string notes;
    for (std::size_t level = 1; level <= vipLvGold.size(); ++level)
        notes += fmt::format("VIP{}花费{}元宝进入 ", level, vipLvGold[level - 1]);
    return fmt::format("VIP{}({})", floor, notes);
}

} // namespace

void BossMission::onShow() {
    const std::string key = bossKeyOf(npcId);
    floor = floorOfKey(key);
    const auto row = activity("bzj");
    if (!row) return;
    const auto boss = excel::Boss.find(key);
    fill(*row, activityShow::conditionText(
                   *row, vipCondition(floor, boss ? boss->vipLvGold : std::vector<std::int64_t>{})));
}

void BossMission::onEnter() {
    Msg::bossEnter(bossKeyOf(npcId), 1);
    hide();
}

void KingMission::onShow() {
    floor = 1;
    if (const auto row = activity("bzsd"))
        fill(*row, activityShow::conditionText(*row, fmt::to_string(row->level)));
}

void KingMission::onEnter() {
    if (PlayerManager::player().level < leastLevel) return Tip::show(fmt::format("等级不足{}级", leastLevel));
    Msg::bossEnter(bossKeyOf(npcId), floor);
    hide();
}

void TreasureHuntPanel::onShow() {
    const auto row = activity("mbfb");
    if (!row) return;
    fill(*row, activityShow::conditionText(*row, fmt::to_string(row->level)) +
                   fmt::format("\n剩余次数：<color=#00ff00>{}/{}</color>", counter, entriesADay));
}

void TreasureHuntPanel::onEnter() {
    Msg::fubenEnter(dungeonId);
    hide();
}

} // namespace jade
