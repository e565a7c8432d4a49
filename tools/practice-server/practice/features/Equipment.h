#pragma once

#include "practice/Feature.h"
#include "store/Enums.h"

namespace jade::practice {

/// What a role wears. Every change tells the client, and shows in the attributes and in the look.
class Equipment : public Feature<Equipment> {
public:
    Equipment();

    static std::vector<EquipSlot> worn(Role& role);
    static std::optional<EquipSlot> at(Role& role, int area, int position = 1);
    /// Wears a piece where it says. What was worn there is gone.
    static void set(Role& role, const EquipSlot& piece);
    /// Takes off a piece and throws it away.
    static void remove(Role& role, int area, int position);
};

} // namespace jade::practice
