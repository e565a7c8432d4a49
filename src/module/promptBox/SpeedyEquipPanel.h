#pragma once

#include "engine/core/Log.h"
#include "store/ItemRecord.h"

namespace jade {

/// Offers to wear a better piece, or to use an item that has just arrived.
class SpeedyEquipPanel {
public:
    /// The upper attack that wearing a piece would gain; 0 when it is no better, or cannot be worn.
    static std::int64_t addRoleAttr(std::string_view equipId);

    /// Shows the prompt, queues the record if it qualifies, and closes again if nothing is queued.
    static void viewNewEquip(const ItemPtr&) { notBuiltYet("SpeedyEquipPanel.viewNewEquip"); }
    /// Looks through the whole bag for better pieces.
    static void checkBagEquip() { notBuiltYet("SpeedyEquipPanel.checkBagEquip"); }
};

} // namespace jade
