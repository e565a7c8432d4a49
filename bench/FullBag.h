#pragma once

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/HeadlessClient.h"
#include "harness/LoginRoad.h"
#include "store/ItemTables.h"
#include "utils/DefineTables.h"

namespace jade::bench {

/// Every slot of the bag holds a piece of equipment that `fits`, no two alike, each with `upgrades`.
template <class Fits>
server::bagList bagOfPieces(Fits fits, const EquipData& upgrades) {
    server::bagList bag{.bagEnum = 1};
    for (const auto& [id, row] : excel::equipItem) {
        if (!fits(*row)) continue;
        const auto slot = std::ssize(bag.list) + 1;
        if (slot > Define::bagCap()) break;
        bag.list.push_back({.grid = id, .id = id, .index = slot, .cnt = 1, .equipData = upgrades});
    }
    return bag;
}

/// A player in the world whose bag is what `bag` gives, with the screen drawn once. The bag is made once the
/// client has started, since the tables are read through it.
struct PlayerWithFullBag : HeadlessClient {
    explicit PlayerWithFullBag(server::bagList (*bag)()) {
        start();
        enterWorld(*this, {.watchesGate = false});
        receive(bag());
        drawFrame(list);
    }

    DrawList list;
};

} // namespace jade::bench
