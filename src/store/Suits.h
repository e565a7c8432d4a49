#pragma once

#include "store/Attributes.h"
#include "store/ItemRecord.h"

namespace jade {

struct SuitRow;

/// What a set of worn pieces has towards the two suits. Only pieces on a suit's own areas count.
struct SuitCounts {
    /// The rebirth of each god piece and of each ordinary piece.
    std::vector<int> playerShenEquipRebirth, playerNormalEquipRebirth;
    /// The epic pieces of each family.
    int playerBaiEquip = 0, playerShenbaiEquip = 0, playerZhubaiEquip = 0;

    /// A piece without a catalogue row counts for nothing.
    static SuitCounts of(const ItemList& worn);

    /// The pieces that count for a tier of the god suit.
    int forGodTier(const SuitRow& tier) const;
    /// The pieces that count for a family of the epic suit: its own and those of the higher families.
    int forFamily(EquipType family) const;
};

/// The highest tier that is reached of each suit, or null.
struct SuitTiers {
    RowPtr<SuitRow> god, epic;
};

inline constexpr std::array epicFamilies{EquipType::Bai, EquipType::Shen, EquipType::Zhu};

/// A class's row of the god suit (EquipType::God) or of an epic family, or null. Ranks count from 1.
RowPtr<SuitRow> suitTier(Job job, EquipType family, int rank);
/// The rows from rank 1 up to the first that is missing.
std::vector<RowPtr<SuitRow>> suitTiers(Job job, EquipType family);
SuitTiers reachedTiers(Job job, const SuitCounts& counts);

/// A tier as the tips and the role window list it.
struct SuitEntry {
    bool state = false; ///< The tier is met.
    int totalNum = 0;
    AttrLines attrStrList;
    std::string tipDes; ///< Epic suit only.
    int playerNum = 0;  ///< In the list of next tiers: the pieces that count for this one.
};

/// A suit's block in the tips of one of its pieces.
struct SuitTip {
    std::string name;
    int counted = 0;
    int needed = 0;
    std::vector<SuitEntry> entries;
};

struct SuitBonus {
    std::string name;
    AttrLines lines;
};

struct GodSuitProgress {
    SuitBonus current;
    std::optional<SuitBonus> next;
};

/// One entry for each size of the suit. A next entry is absent where the highest family is reached.
struct EpicSuitProgress {
    std::vector<SuitEntry> current;
    std::vector<std::optional<SuitEntry>> next;
};

struct WashSuitBonus : SuitBonus {
    bool state = false; ///< The bonus is in force.
};

} // namespace jade
