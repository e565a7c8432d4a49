#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

// Tables that ship with the client for the server's digging and boss tower; no window reads them.

/// A spot that a treasure map may lead to.
struct TreasureMapRow {
    int sceneId = 0;
    int posX = 0, posY = 0;
    int level = 0; ///< The level of those who find it.
    ROW_FIELDS(sceneId, posX, posY, level)
};

/// What a dig may turn up: by `dropType`, 1 a monster, 2 an item, 3 a dungeon.
struct TreasureOutPutRow {
    struct Data {
        std::string monsterId, itemId;
        std::int64_t cnt = 0;
        bool bind = false;
        int fubenId = 0;
        ROW_FIELDS(monsterId, itemId, cnt, bind, fubenId)
    };
    int id = 0; ///< The outcome group.
    int dropType = 0;
    Data data;
    int rate = 0;      ///< Its weight within the group.
    std::string broad; ///< The broadcast that announces it; empty for none.
    ROW_FIELDS(id, dropType, data, rate, broad)
};

struct BossTowerCapRow {
    std::string dec, capDec;
    int lvCap = 0, rebirthCap = 0, maxStorey = 0;
    std::vector<int> rankList;
    ROW_FIELDS(dec, capDec, lvCap, rebirthCap, maxStorey, rankList)
};

struct BossTowerChengHaoRow {
    int towerType = 0, towerNum = 0;
    std::string chenghao;
    ROW_FIELDS(towerType, towerNum, chenghao)
};

struct BossTowerStoreyRow {
    int mapId = 0;
    std::string monsterId;
    std::int64_t needAtk = 0;
    int battleTime = 0;
    int posX = 0, posY = 0;
    std::string storeyNumName;
    std::int64_t sweepMoney = 0;
    RewardList sweepItemList, rewardList, extraAwardItemList;
    ROW_FIELDS(mapId, monsterId, needAtk, battleTime, posX, posY, storeyNumName, sweepMoney, sweepItemList,
               rewardList, extraAwardItemList)
};

namespace excel {
inline constexpr Table<int, TreasureMapRow> TreasureMap{"TreasureMap"};
inline constexpr Table<int, TreasureOutPutRow> TreasureOutPut{"TreasureOutPut"};
} // namespace excel

namespace excel::bossTower {
inline constexpr Table<int, BossTowerCapRow> BossTowerCap{"bossTower/BossTowerCap"};
inline constexpr Table<int, BossTowerChengHaoRow> BossTowerChengHao{"bossTower/BossTowerChengHao"};
inline constexpr Table<int, BossTowerStoreyRow> BossTowerStorey{"bossTower/BossTowerStorey"};
} // namespace excel::bossTower

} // namespace jade
