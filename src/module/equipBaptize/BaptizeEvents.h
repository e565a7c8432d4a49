#pragma once

#include "manager/Event.h"
#include "wire/Records.h"

namespace jade::events {

// The server's answers, as the handlers raise them.
inline constexpr Event<int, AttrBlock> EquipBaptize{"[EquipBaptize]EquipBaptize"};
inline constexpr Event<int> SaveEquipBaptize{"[EquipBaptize]SaveEquipBaptize"};
inline constexpr Event<int> S_ResolveEquip{"[EquipBaptize]S_ResolveEquip"};
inline constexpr Event<int> S_EquipShift{"[EquipBaptize]S_EquipShift"};

// What the message module makes of them, for the views.
inline constexpr Event<int> ResultUpdate{"[Baptize]ResultUpdate"};
inline constexpr Event<> BaptizeAttrSave{"[Baptize]BaptizeAttrSave"};
inline constexpr Event<> ResolveEquip{"[Baptize]ResolveEquip"};
inline constexpr Event<> shiftBaptizeEquip{"[Baptize]shiftBaptizeEquip"};
/// The automatic wash kept a result by itself, so the refine tab draws the piece again.
inline constexpr Event<> smartBaptizeBaseUpdate{"[Baptize]smartBaptizeBaseUpdate"};

} // namespace jade::events
