// BagManager's descriptions of the suits, for the tips and the role window.

#include "store/BagManager.h"

#include "module/equipBaptize/BaptizeTables.h"
#include "store/PlayerManager.h"
#include "store/SuitTables.h"
#include "utils/DefineTables.h"

#include <algorithm>

namespace jade {
namespace {

constexpr std::string_view epicSuitTitle = "镇岳套装";

bool isGodPiece(const RowPtr<ItemRow>& row) {
    // A null row counts as no god piece, so a failed lookup can be passed straight in.
    return row && row->equipType == EquipType::God;
}

SuitEntry entryOf(const SuitRow& tier, bool isMet, int playerNum = 0) {
    return {isMet, tier.totalNum, attr::excelAttrToStr(tier), tier.tipdes, playerNum};
}

SuitTip godTip(const SuitRow& tier, int counted, bool isMet) {
    return {tier.name, counted, tier.totalNum, {{isMet, tier.totalNum, attr::excelAttrToStr(tier)}}};
}

SuitBonus bonusOf(const SuitRow& tier) {
    return {tier.name, attr::excelAttrToStr(tier)};
}

/// The wash level that enough of the pieces have reached to make a set.
std::optional<int> washSetLevel(const ItemList& worn) {
    std::vector<int> levels;
    for (const ItemPtr& piece : worn) levels.push_back(piece->baptizeLv());
    // With the highest first, the level at the required position is one that this many pieces have
    // at least. If 3 are needed, levels 5, 2, 4, 4 sort to 5, 4, 4, 2 and give 4. With fewer
    // pieces than needed there is no such position, and no set.
    std::ranges::sort(levels, std::greater());
    if (const int* level = atPosition(levels, Define::baptizeEquipNum())) return *level;
    return std::nullopt;
}

// `rank` is the tier's place in its family counted from 1, which is also the number at the end of
// its key, so `entryAfter` can look up the same rank in the next family.
struct MetTier {
    EquipType family;
    int rank;
    RowPtr<SuitRow> row;
};

/// The epic tier of this size in the highest family that the pieces meet.
std::optional<MetTier> highestMet(Job job, const SuitCounts& counts, int totalNum) {
    std::optional<MetTier> met;
    for (const EquipType family : epicFamilies) {
        // A piece of a higher family counts for the lower ones too, so the counts cannot rise
        // along the way and the first shortfall ends the search. With 2 Bai, 3 Shen and 1 Zhu the
        // counts are 6, 4 and 1: a size of 4 is met in Shen, a size of 6 in Bai.
        if (counts.forFamily(family) < totalNum) break;
        int rank = 0;
        for (const auto& tier : suitTiers(job, family)) {
            ++rank;
            if (tier->totalNum == totalNum) met = MetTier{family, rank, tier};
        }
    }
    return met;
}

std::optional<SuitEntry> entryAfter(const MetTier& met, Job job, const SuitCounts& counts) {
    // Zhu has no family above it, so there is nothing further to aim for.
    if (met.family == EquipType::Zhu) return std::nullopt;
    const EquipType family = met.family == EquipType::Bai ? EquipType::Shen : EquipType::Zhu;
    const auto tier = suitTier(job, family, met.rank);
    if (!tier) return std::nullopt;
    return entryOf(*tier, false, counts.forFamily(family));
}

} // namespace

std::optional<WashSuitBonus> BagManager::getBaptizeSuitAttr(std::string_view equipId,
                                                            const ItemList* equipList) {
    if (!isGodPiece(getItemDataById(equipId))) return std::nullopt;
    // Without a list the player's own equipment is used; that may be missing as well, and then no
    // level is reached.
    const ItemList* worn = equipList ? equipList : PlayerManager::equipList();
    const auto level = worn ? washSetLevel(*worn) : std::nullopt;
    const auto inForce = level ? excel::equipBaptizeSuitAttr.find(*level) : nullptr;
    // When no bonus is in force, the row of level 1 is shown as a preview and the flag in the
    // result is false.
    const auto shown = inForce ? inForce : excel::equipBaptizeSuitAttr.at(1);
    return WashSuitBonus{{shown->name, attr::excelAttrToStr(*shown)}, static_cast<bool>(inForce)};
}

std::optional<SuitTip> BagManager::getShen(std::string_view equipId, const ItemList* equipList, Job job) {
    const auto piece = getItemDataById(equipId);
    if (!isGodPiece(piece)) return std::nullopt;
    const SuitCounts counts = PlayerManager::suitCounts(equipList);
    // A reached tier is shown as exactly complete: if 7 pieces count towards a tier of 5, the tip
    // says 5 of 5.
    if (const auto reached = reachedTiers(job, counts).god) return godTip(*reached, reached->totalNum, true);

    // The aim is the last tier that this piece itself would count for. With `shenNum` 2, 4 and 6,
    // a piece of rebirth 5 aims at the tier of 4; a tier with 0 takes no god pieces and is passed
    // over.
    RowPtr<SuitRow> aim;
    for (const auto& tier : suitTiers(job, EquipType::God))
        if (tier->shenNum > 0 && tier->shenNum <= piece->rebirth) aim = tier;
    if (!aim) return std::nullopt;
    return godTip(*aim, counts.forGodTier(*aim), false);
}

std::optional<GodSuitProgress> BagManager::shenButton(const ItemList* equipList, std::optional<Job> job) {
    const SuitCounts counts = PlayerManager::suitCounts(equipList);
    const auto tiers = suitTiers(job ? *job : PlayerManager::player().job, EquipType::God);
    const auto next = std::ranges::find_if(
        tiers, [&](const auto& tier) { return counts.forGodTier(*tier) < tier->totalNum; });
    // The first tier is unmet, or there are no tiers at all. Returning here also keeps `std::prev`
    // below from stepping before the beginning.
    if (next == tiers.begin()) return std::nullopt;
    GodSuitProgress progress{.current = bonusOf(**std::prev(next))};
    // With every tier met there is no next one, and `next` stays empty.
    if (next != tiers.end()) progress.next = bonusOf(**next);
    return progress;
}

std::optional<SuitTip> BagManager::getEpicSuit(std::string_view equipId, const ItemList* equipList, Job job,
                                               bool isWorn) {
    const auto piece = getItemDataById(equipId);
    if (!piece || std::ranges::count(epicFamilies, piece->equipType) == 0) return std::nullopt;
    const SuitCounts counts = PlayerManager::suitCounts(equipList);
    SuitTip tip{.name = std::string(epicSuitTitle)};
    for (const auto& tier : suitTiers(job, piece->equipType)) {
        // The piece's own family sets the sizes that are listed, but a worn piece shows the best
        // family that meets each size. A piece that is not worn lists its own tiers, all unmet.
        const auto met = isWorn ? highestMet(job, counts, tier->totalNum) : std::nullopt;
        tip.entries.push_back(met ? entryOf(*met->row, true) : entryOf(*tier, false));
    }
    if (isWorn) {
        // The Bai count takes in the pieces of all three families, and it is set against the
        // largest tier of any of them.
        tip.counted = counts.forFamily(EquipType::Bai);
        for (const EquipType family : epicFamilies)
            for (const auto& tier : suitTiers(job, family)) tip.needed = std::max(tip.needed, tier->totalNum);
    }
    return tip;
}

EpicSuitProgress BagManager::epicSuitButton(const ItemList* equipList, std::optional<Job> job) {
    const Job wearer = job ? *job : PlayerManager::player().job;
    const SuitCounts counts = PlayerManager::suitCounts(equipList);
    EpicSuitProgress progress;
    for (const auto& tier : suitTiers(wearer, EquipType::Bai)) {
        if (const auto met = highestMet(wearer, counts, tier->totalNum)) {
            progress.current.push_back(entryOf(*met->row, true));
            // Each pass adds one entry to both lists, so equal positions belong together. An empty
            // `next` keeps the place where no higher tier exists.
            progress.next.push_back(entryAfter(*met, wearer, counts));
        } else {
            progress.current.push_back(entryOf(*tier, false));
            progress.next.push_back(entryOf(*tier, false, counts.forFamily(EquipType::Bai)));
        }
    }
    return progress;
}

} // namespace jade
