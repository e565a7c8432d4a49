#pragma once

#include "practice/Feature.h"
#include "store/ItemTables.h"

namespace jade::practice {

/// A piece of equipment that a request names, worn or in the bag, and the way to store it back.
struct Piece {
    std::optional<EquipSlot> worn;
    std::optional<BagGrid> stack;

    /// By the four fields with which requests name a piece. Refuses one that is not there or no equipment.
    static Piece find(Role& role, std::int64_t type, std::int64_t bodyId, std::int64_t posId,
                      std::int64_t index);

    const std::string& id() const { return worn ? worn->id : stack->id; }
    EquipData& levels() { return worn ? worn->equipData : stack->equipData; }
    const EquipData& levels() const { return worn ? worn->equipData : stack->equipData; }
    const ItemRow& item() const;
    /// The changed piece reaches the client, and a worn one its attributes too.
    void store(Role& role) const;

    bool operator==(const Piece& other) const {
        return worn ? other.worn && worn->bodyId == other.worn->bodyId && worn->posId == other.worn->posId
                    : other.stack && stack->index == other.stack->index;
    }
};

} // namespace jade::practice
