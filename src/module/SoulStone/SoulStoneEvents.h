#pragma once

#include "manager/Event.h"

#include <vector>

namespace jade {
struct SoulStoneTab;
}

namespace jade::events {

inline constexpr Event<> openSoulStone{"[SoulStoneFacade]openSoulStone"};
/// Raised a moment after the window has hidden: the facade throws it away.
inline constexpr Event<> closeSoulStone{"[SoulStoneFacade]closeSoulStone"};

inline constexpr Event<std::vector<SoulStoneTab>> S_SoulStoneQuery{"[SoulStoneMsg]S_SoulStoneQuery"};
inline constexpr Event<SoulStoneTab> S_SoulStoneUp{"[SoulStoneMsg]S_SoulStoneUp"};

// Between the window and its parts, which hear them only while the window is built.

/// The model has new levels: both selectors draw again.
inline constexpr Event<> updateSoulStone{"[SoulStonePanel]updateSoulStone"};
inline constexpr Event<> soulStoneBodyUpdateView{"[SoulStoneBody]updateView"};
/// Only the marker of this part.
inline constexpr Event<int> soulStoneBodyUpdateUp{"[SoulStoneBody]updateUp"};
inline constexpr Event<> soulStoneActiveUpdateView{"[SoulStoneActive]updateView"};
/// After a step, the stone whose turn comes next is shown.
inline constexpr Event<> soulStoneGotoNextStone{"[SoulStoneActive]gotoNextStone"};
inline constexpr Event<> soulStoneUpUpdateViewData{"[SoulStoneUp]updateViewData"};
/// A reply changed a stone's level: true when it was a first activation.
inline constexpr Event<bool> soulStonePlayEffect{"[SoulStoneUp]playEffect"};
inline constexpr Event<> soulStoneAttrUpdateViewData{"[SoulStoneAttr]updateViewData"};
/// The shown stone changed: its material's shop rows are listed afresh.
inline constexpr Event<> soulStoneQuickBuyUpdateView{"[SoulStoneQuickBuy]updateView"};
/// The window hides: its parts stop listening and give back what they took from pools.
inline constexpr Event<> soulStoneClearEvent{"[SoulStone]clearEvent"};

} // namespace jade::events
