#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// A fixed gift bag, written as numbered slots: itemId1, itemCnt1, itemBind1, itemId2 ...
struct RewardRow {
    RewardList list; ///< Up to the first empty slot. A slot that does not say otherwise is bound.
    void readFields(RowReader& reader);
};

/// A reward list whose entries may depend on the class.
struct CndRewardRow {
    std::string name;
    std::string desc;
    std::optional<RewardList> reward;
    ROW_FIELDS(name, desc, reward)
};

enum class DropType { Group = 1, Fixed, FixedBound };

/// One roll of an id's drop.
struct DropMainRow {
    std::string monsterId; ///< The monster, gatherable object or gift pack.
    DropType dropType{};
    std::string dropGroup;                 ///< The group to pick from, or the fixed item.
    std::int64_t dropMin = 0, dropMax = 0; ///< The number of tries, or the fixed item's count.
    double dropRate = 0;
    int levelId = 0; ///< The band that limits a roll of equipment; 0 for none.
    ROW_FIELDS(monsterId, dropType, dropGroup, dropMin, dropMax, dropRate, levelId)
};

/// One candidate of a group.
struct DropGroupRow {
    std::string dropGroup;
    std::string itemId;
    int weight = 0;
    Job job = JOB_ANY;
    std::int64_t cntMin = 0, cntMax = 0;
    std::int64_t heap = 1; ///< A count is split into stacks of at most this many.
    bool bind = false;
    ROW_FIELDS(dropGroup, itemId, weight, job, cntMin, cntMax, heap, bind)
};

/// A band of equipment, by level and rebirth. Both ends are included, and bands overlap.
struct DropBandRow {
    int lvMin = 0, lvMax = 0, zhuanMin = 0, zhuanMax = 0;
    ROW_FIELDS(lvMin, lvMax, zhuanMin, zhuanMax)
};

/// How many pieces of a band one drop forces, while tries last, and how many it allows.
struct DropBandCountRow {
    std::string monsterId;
    int levelId = 0;
    int dropMin = 0, dropMax = 0;
    ROW_FIELDS(monsterId, levelId, dropMin, dropMax)
};

namespace excel {
inline constexpr Table<std::string, RewardRow> Reward{"Reward"};
inline constexpr Table<std::string, CndRewardRow> CndReward{"CndReward"};

inline constexpr Table<int, DropMainRow> collectDropMain{"collectDrop/main"};
inline constexpr Table<int, DropGroupRow> collectDropGroup{"collectDrop/group"};
inline constexpr Table<int, DropMainRow> libaoMain{"libao/main"};
inline constexpr Table<int, DropGroupRow> libaoGroup{"libao/group"};
inline constexpr Table<int, DropMainRow> monsterDropItemMain{"monsterDropItem/main"};
inline constexpr Table<int, DropGroupRow> monsterDropItemGroup{"monsterDropItem/group"};
inline constexpr Table<int, DropMainRow> monsterDropEquipMain{"monsterDropEquip/main"};
inline constexpr Table<int, DropGroupRow> monsterDropEquipGroup{"monsterDropEquip/group"};
inline constexpr Table<int, DropBandRow> monsterDropEquipLevel{"monsterDropEquip/level"};
inline constexpr Table<int, DropBandCountRow> monsterDropEquipNum{"monsterDropEquip/num"};
} // namespace excel

} // namespace jade
