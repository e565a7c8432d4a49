#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// A band of ranks, and what it earns. A last rank of -1 means every rank from the first on.
struct RankBandRow {
    std::vector<int> section;
    RewardList reward;
    ROW_FIELDS(section, reward)
};

/// The maze's own rules, which the server keeps.
struct MiZhenRow {
    std::string BOSS;
    int bossMap = 0;
    std::vector<int> mapList;
    int level = 0;
    std::vector<int> time;
    int downMax = 0;
    int posX = 0, posY = 0;
    ROW_FIELDS(BOSS, bossMap, mapList, level, time, downMax, posX, posY)
};

struct MiZhenRateRow {
    int weight = 0;
    ROW_FIELDS(weight)
};

namespace excel::huodong {
inline constexpr Table<int, RankBandRow> MiZhenReward{"huodong/MiZhenReward"};
inline constexpr Table<std::string, MiZhenRow> MiZhen{"huodong/MiZhen"};
inline constexpr Table<int, MiZhenRateRow> MiZhenRate{"huodong/MiZhenRate"};
} // namespace excel::huodong

} // namespace jade
