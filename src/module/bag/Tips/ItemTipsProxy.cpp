/*
 * Works out labels, description lines and comparisons for the item tips from the item tables and
 * the player's current equipment. The functions keep no state, so each call reflects the tables
 * and the equipment at that moment.
 */
#include "module/bag/Tips/ItemTipsProxy.h"

#include "module/bag/RecycleTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade::ItemTipsProxy {
namespace {

// Depends on the player's job. A piece without a row counts as 0, and so as the weakest.
std::int64_t attackOf(const ItemRecord& piece) {
    const auto row = BagManager::getItemDataById(piece.id);
    return row ? row->maxAttack(PlayerManager::player().job) : 0;
}

} // namespace

std::string_view qualityIcon(Quality quality) {
    return quality == QUALITY_ORANGE ? "UI/Effect/10024" : "UI/Effect/10025";
}

std::string_view propType(ItemType type) {
    switch (type) {
    case TYPE_PROP: return "材料";
    case TYPE_USE: return "道具";
    case TYPE_DRUGS: return "药品";
    default: return "";
    }
}

std::vector<std::string> getEquipDec(std::string_view id, const ItemRow& row) {
    std::vector<std::string> lines;
    if (!row.description.empty()) lines.push_back(row.description);
    if (!row.descriptionTwo.empty()) lines.push_back(row.descriptionTwo);
    // Only items with a recycling row get this line.
    if (const auto yield = excel::equipRecycle.find(id))
        lines.push_back(fmt::format("<color=#00FF00FF>回收可获得{}经验</color>", yield->exp));
    if (row.donate != 0)
        lines.push_back(fmt::format("<color=#00FF00FF>捐献公会可获得{}贡献</color>", row.donate));
    return lines;
}

bool isShowDismount(Area area) {
    // The range test relies on the numeric order of Area: everything from AREA_SOUL_BEAD to
    // AREA_FASHION, both included, is refused.
    return area != AREA_MEDAL && (area < AREA_SOUL_BEAD || area > AREA_FASHION);
}

ItemPtr wornRival(std::string_view itemId) {
    const auto row = BagManager::getItemDataById(itemId);
    if (!row || !row->isEquip()) return nullptr;

    ItemPtr weakest;
    for (int position = 1; position <= positionsOf(row->areaOfBody); ++position) {
        const ItemPtr worn = PlayerManager::getEquipByArea(row->areaOfBody, position);
        // Empty positions are skipped, so a single worn ring is the rival even while the other
        // place is free. The strict comparison keeps the earlier position on a tie: 120 and 90
        // give the second, 120 and 120 the first.
        if (worn && (!weakest || attackOf(*worn) < attackOf(*weakest))) weakest = worn;
    }
    return weakest;
}

} // namespace jade::ItemTipsProxy
