#pragma once

#include "common/RewardItem.h"
#include "component/PooledSlot.h"

namespace jade {

/// One choice of the gift box: an entry of the gift's list, with its place in that list.
struct GiftChoice {
    RewardItem item;
    std::int64_t index = 0; ///< From 1, as the choice request counts.
};

/// A choice of the gift box, with its item, its name and the button that takes it.
class GiftOpenItem : public Cell<GiftOpenItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/giftOpen/GiftOpenItem";

    void onInit(const GiftChoice& entry);
    /// Before it goes back to its pool.
    void recoveryGrid() { slot_.release(); }
    void clearData() { recoveryGrid(); }

private:
    void onReceive() const;

    GiftChoice itemData_;
    PooledSlot slot_;
    bool isWired_ = false;
};

inline constexpr PoolType<GiftOpenItem> TYPE_GIFT_ITEM{"TYPE_GIFT_ITEM"};

} // namespace jade
