#pragma once

#include "module/shiMuMiZhen/MazeTables.h"

namespace jade {

/// The tyrant event's own rules, which the server keeps.
struct BaoJunRow {
    std::string BOSS;
    int level = 0;
    std::int64_t lowHurt = 0; ///< The least damage that earns a place.
    int posX = 0, posY = 0;
    std::vector<std::vector<int>> time;
    std::string broad; ///< The broadcast of the tyrant's death.
    RewardList killBossReward, participation;
    ROW_FIELDS(BOSS, level, lowHurt, posX, posY, time, broad, killBossReward, participation)
};

namespace excel::huodong {
inline constexpr Table<std::string, BaoJunRow> BaoJun{"huodong/BaoJun"};
/// The rewards of the ranks, by the server.
inline constexpr Table<int, RankBandRow> BaoJunReward{"huodong/BaoJunReward"};
} // namespace excel::huodong

} // namespace jade
