#pragma once

#include "component/PooledSlot.h"

namespace jade {

struct ShortcutBuyEntry;

/// A row of the quick-buy popup, or of the panel beside the bag.
class ShortcutBuyItem : public Cell<ShortcutBuyItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Shop/ShortcutBuy/ShortcutBuyItem";

    /// `state` is whether the item is bought automatically, and `mode` the tab that it is sold from.
    void updateInfo(const ShortcutBuyEntry& entry, std::optional<bool> state, int mode);
    /// Hides the auto-buy box.
    void clearData();

private:
    PooledSlot slot_;
};

inline constexpr PoolType<ShortcutBuyItem> TYPE_SHORTCUTBUY_ITEM{"TYPE_SHORTCUTBUY_ITEM"};

} // namespace jade
