#pragma once

#include "utils/Table.h"

namespace jade {

/// One floor of a boss map, or several that share their way in.
struct BossRow {
    std::string mapType;           ///< Its kind, which picks the window that its NPC opens.
    std::vector<int> mapId;        ///< The map of each floor.
    std::vector<std::string> desc; ///< The names of the floors, in order, where the row has several.
    int isOverMap = 0;             ///< 1 on the last floor of a chain.
    std::string needItemId;        ///< What the floor asks for, `needCnt[0]` of it.
    std::vector<std::int64_t> needCnt;
    std::string enterItemId1, enterItemId2; ///< The rewards that the floor shows.
    std::int64_t enterItemCnt1 = 0, enterItemCnt2 = 0;
    std::vector<std::int64_t> vipLvGold; ///< By VIP level from 1, the gold that lets a lower level in.
    std::string bossDec;                 ///< Its description, with "\n" written as a backslash and an n.
    // Kept for the server, which charges them.
    std::int64_t bindGold = 0, bindMoney = 0, bindMoneyCnt = 0;
    int noVipNeedLv = 0;
    ROW_FIELDS(mapType, mapId, desc, isOverMap, needItemId, needCnt, enterItemId1, enterItemCnt1,
               enterItemId2, enterItemCnt2, vipLvGold, bossDec, bindGold, bindMoney, bindMoneyCnt,
               noVipNeedLv)
};

namespace excel {
inline constexpr Table<std::string, BossRow> Boss{"Boss"};
}

} // namespace jade
