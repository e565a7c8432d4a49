#pragma once

#include "utils/Table.h"

namespace jade {

/// A dungeon for one player.
struct FubenRow {
    std::string name;
    int fubenType = 0;
    int mapId = 0;
    std::string monsterId;
    int minute = 0;
    int lvCap = 0;    ///< The least level.
    int enterCap = 0; ///< Entries a day.
    int needKill = 0;
    int monthCardId = 0;
    int guideFuben = 0; ///< Unless 0, the story goes on by itself when it is cleared.
    std::string needItemId;
    int needCnt = 0;
    std::string itemId1, itemId2, itemId3;
    std::int64_t cnt1 = 0, cnt2 = 0, cnt3 = 0;
    std::string enterItemId, raidItemId, doubleItemId;
    int enterItemCnt = 0, raidCnt = 0, doubleCnt = 0;
    ROW_FIELDS(name, fubenType, mapId, monsterId, minute, lvCap, enterCap, needKill, monthCardId, guideFuben,
               needItemId, needCnt, itemId1, itemId2, itemId3, cnt1, cnt2, cnt3, enterItemId, raidItemId,
               doubleItemId, enterItemCnt, raidCnt, doubleCnt)
};

namespace excel {
inline constexpr Table<int, FubenRow> Fuben{"Fuben"};
}

} // namespace jade
