/*
 * Gives a started client a connection and a player record without any login, then drops the
 * requests made so far. The static helpers make up table rows, bag stacks and worn equipment for
 * tests to feed in.
 */
#include "support/PlayerTest.h"

#include "engine/net/SocketManager.h"
#include "store/BagManager.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {

void PlayerTest::SetUp() {
    Started::SetUp();
    SocketManager::instance().connect("127.0.0.1", 16667);
    frame();
    PlayerManager::setPlayer(
        {.id = "6955f0c0aa", .name = "青云", .lv = 10, .sex = SEX_MAN, .job = JOB_WARRIOR});
    sent();
}

void PlayerTest::overrideTable(std::string_view table, std::string_view rows) {
    TableStore::applyOverride(table, TableLiteral::parse(rows));
}

BagGrid PlayerTest::stack(std::int64_t index, std::string id, std::int64_t cnt, EquipData upgrades) {
    return {.grid = fmt::format("g{}", index),
            .id = std::move(id),
            .index = index,
            .cnt = cnt,
            .equipData = upgrades};
}

// Positions count from 1 within each area, in the order of the ids: two pieces of one area get 1
// and 2, and a piece of another area starts again at 1. Each id must be in the item table, as its
// record is read unchecked.
std::vector<EquipSlot> PlayerTest::worn(const std::vector<std::string>& ids) {
    std::vector<EquipSlot> pieces;
    std::map<Area, int> positions;
    for (const std::string& id : ids) {
        const Area area = BagManager::getItemDataById(id)->areaOfBody;
        pieces.push_back({.id = id, .bodyId = area, .posId = ++positions[area]});
    }
    return pieces;
}

} // namespace jade
