/*
 * Counts the worn pieces that belong to suits and finds the tiers those counts reach.
 * `SuitCounts::of` sorts the pieces by type, `forGodTier` and `forFamily` turn the result into a
 * number for one tier or family, and `reachedTiers` compares that with each tier's `totalNum`.
 * Tiers are looked up by a key built from class, family and rank.
 */
#include "store/Suits.h"

#include "store/BagManager.h"
#include "store/SuitTables.h"
#include "utils/DefineTables.h"

#include <algorithm>

namespace jade {
namespace {

constexpr int highestRank = 20;

bool isOnSuitArea(const ItemRow& piece) {
    // This relies on the epic families coming last in `EquipType`, as `forFamily` relies on their
    // order. Ordinary pieces are checked against the god suit's areas, since they can count
    // towards its tiers.
    const bool isEpic = piece.equipType >= EquipType::Bai;
    return excel::equipSuitBody.at(isEpic ? "baiSuit" : "shenSuit")->tableval.contains(piece.areaOfBody);
}

int countFrom(const std::vector<int>& rebirths, int lowest) {
    // A limit of 0 means that the tier does not take this kind of piece; compared as a number, it
    // would let every piece in.
    if (lowest <= 0) return 0;
    return static_cast<int>(std::ranges::count_if(rebirths, [&](int rebirth) { return rebirth >= lowest; }));
}

std::string_view classPrefix(Job job) {
    switch (job) {
    case JOB_WARRIOR: return "ZS_";
    case JOB_MASTER: return "FS_";
    case JOB_TAOIST: return "DS_";
    default: return "";
    }
}

std::string_view familyPrefix(EquipType family) {
    switch (family) {
    case EquipType::Bai: return "BAI_";
    case EquipType::Shen: return "SHEN_";
    case EquipType::Zhu: return "ZHU_";
    default: return "";
    }
}

} // namespace

SuitCounts SuitCounts::of(const ItemList& worn) {
    SuitCounts counts;
    for (const ItemPtr& piece : worn) {
        const auto row = BagManager::getItemDataById(piece->id);
        if (!row || !isOnSuitArea(*row)) continue;
        switch (row->equipType) {
        case EquipType::Ordinary: counts.playerNormalEquipRebirth.push_back(row->rebirth); break;
        case EquipType::God: counts.playerShenEquipRebirth.push_back(row->rebirth); break;
        case EquipType::Bai: ++counts.playerBaiEquip; break;
        case EquipType::Shen: ++counts.playerShenbaiEquip; break;
        case EquipType::Zhu: ++counts.playerZhubaiEquip; break;
        }
    }
    return counts;
}

int SuitCounts::forGodTier(const SuitRow& tier) const {
    return countFrom(playerShenEquipRebirth, tier.shenNum) +
           countFrom(playerNormalEquipRebirth, tier.nomarlNum);
}

int SuitCounts::forFamily(EquipType family) const {
    // Higher families also count as lower ones: 2 Bai, 1 Shen and 1 Zhu give 4 for Bai, 2 for Shen
    // and 1 for Zhu.
    return playerZhubaiEquip + (family <= EquipType::Shen ? playerShenbaiEquip : 0) +
           (family <= EquipType::Bai ? playerBaiEquip : 0);
}

RowPtr<SuitRow> suitTier(Job job, EquipType family, int rank) {
    return excel::equipShenSuit.find(fmt::format("{}{}{}", classPrefix(job), familyPrefix(family), rank));
}

std::vector<RowPtr<SuitRow>> suitTiers(Job job, EquipType family) {
    std::vector<RowPtr<SuitRow>> tiers;
    for (int rank = 1; rank <= highestRank; ++rank) {
        auto tier = suitTier(job, family, rank);
        // Stopping at the first gap keeps position and rank in step: index 0 holds rank 1.
        if (!tier) break;
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

SuitTiers reachedTiers(Job job, const SuitCounts& counts) {
    SuitTiers reached;
    // Unlike every other walk, this one steps over a missing row.
    const int godRanks = std::min(Define::shenSuitNum(), highestRank);
    for (int rank = 1; rank <= godRanks; ++rank) {
        const auto tier = suitTier(job, EquipType::God, rank);
        if (!tier) continue;
        // A tier that is not met hides those after it, even if their own counts would suffice.
        if (counts.forGodTier(*tier) < tier->totalNum) break;
        reached.god = tier;
    }
    // The last match wins, so a tier of a later family replaces one of an earlier family even when
    // it needs fewer pieces.
    for (const EquipType family : epicFamilies)
        for (const auto& tier : suitTiers(job, family))
            if (tier->totalNum <= counts.forFamily(family)) reached.epic = tier;
    return reached;
}

} // namespace jade
