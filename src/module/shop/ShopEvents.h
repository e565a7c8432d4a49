#pragma once

#include "engine/core/Callback.h"
#include "manager/Event.h"

namespace jade::events {

/// A currency changed.
inline constexpr Event<> updatePossess{"[ShopPanel]updatePossess"};
/// More items were banned from sale.
inline constexpr Event<> shopCreateItem{"[ShopPanel]createItem"};

// The quick-buy popup hears these only while it is shown.

inline constexpr Event<> shortcutBuyUpdateMoney{"[ShortcutBuy]updateMoney"};
inline constexpr Event<> shortcutBuyUpdateItem{"[ShortcutBuy]updateItem"};
/// What the popup is to run when the player puts it away.
inline constexpr Event<Callback<>> ShortcutCallback{"[ShortcutBuy]ShortcutCallback"};
/// Its opener closes, or changes its view.
inline constexpr Event<> ShortcutHide{"[ShortcutBuy]ShortcutHide"};

} // namespace jade::events
