#pragma once

#include "store/ItemRecord.h"

namespace jade {

/// How an upgrade request names one piece: a worn piece by its area and position, a bag piece by its slot.
/// The fields go on the wire in this order, and a transfer sends two of them, source first.
///
///     const EquipLocation at = EquipLocation::of(*piece);
///     Msg::equipGhost(at.type, at.bodyId, at.posId, at.index);
struct EquipLocation {
    static constexpr int WORN = 1;
    static constexpr int BAG = 2;

    int type = BAG;
    int bodyId = 0;
    int posId = 0;
    std::int64_t index = 0;

    static EquipLocation of(const ItemRecord& piece) {
        if (piece.isWorn()) return {WORN, piece.bodyId, piece.posId, 0};
        return {BAG, 0, 0, piece.index};
    }

    bool operator==(const EquipLocation&) const = default;
};

} // namespace jade
