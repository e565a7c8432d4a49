#pragma once

#include "manager/Event.h"

namespace jade::events {

/// Stacks of the bag changed. A full list does not raise it.
inline constexpr Event<> BagChangeNotify{"[common]BagChangeNotify"};
/// One of the four currencies changed.
inline constexpr Event<> updateMoney{"[common]updateMoney"};
/// The player's level rose, and the record holds the new one.
inline constexpr Event<> lvUp{"[common]lvUp"};

} // namespace jade::events
