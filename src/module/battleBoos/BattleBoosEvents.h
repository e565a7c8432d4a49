#pragma once

#include "manager/Event.h"

#include <string>

namespace jade::events {

/// Asks to travel straight to a boss: its id and its map.
inline constexpr Event<std::string, int> C_GoToBoss{"[BattleBoosMsg]C_GoToBoss"};
/// Asks to travel to a map through the NPC that guards it.
inline constexpr Event<int> C_NpcEnter{"[BattleBoosMsg]C_NpcEnter"};
inline constexpr Event<> openBattleBoos{"[BattleBoosFacade]openBattleBoos"};

} // namespace jade::events
