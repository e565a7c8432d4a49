// The measure by which the prompt, the bag and the warehouses call a piece better than what is worn.

#include "module/promptBox/SpeedyEquipPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

bool canWear(const PlayerRecord& player, const ItemRow& row) {
    return row.isEquip() && row.suits(player.job) && row.suits(player.sex) &&
           player.level >= row.equipLevel && player.zhuan >= row.rebirth;
}

} // namespace

std::int64_t SpeedyEquipPanel::addRoleAttr(std::string_view equipId) {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    const auto row = BagManager::getItemDataById(equipId);
    if (!player || !row || !canWear(*player, *row)) return 0;

    std::int64_t gain = 0;
    for (int position = 1; position <= positionsOf(row->areaOfBody); ++position) {
        const ItemPtr worn = PlayerManager::getEquipByArea(row->areaOfBody, position);
        const auto wornRow = worn ? BagManager::getItemDataById(worn->id) : nullptr;
        gain = std::max(gain, row->maxAttack(player->job) - (wornRow ? wornRow->maxAttack(player->job) : 0));
    }
    return gain;
}

} // namespace jade
