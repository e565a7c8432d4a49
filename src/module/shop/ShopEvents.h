#pragma once

#include "manager/Event.h"

namespace jade::events {

inline constexpr Event<> shortcutBuyUpdateMoney{"[ShortcutBuy]updateMoney"};
inline constexpr Event<> updatePossess{"[ShopPanel]updatePossess"};

} // namespace jade::events
