#pragma once

#include "component/PooledSlot.h"
#include "module/furnace/FurnaceChain.h"

namespace jade {

/// One tier of a chain in the furnace's and the medal's previews, covered until the worn piece reaches it.
class FurnaceItem : public Cell<FurnaceItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/furnace/FurnaceItem";

    void onInit(const FurnacePiece& tier) { onInit(*tier.row, tier.id); }
    void onInit(const FurnaceRow& data, const std::string& equipId);
    void recoveryGrid() { slot_.release(); }
    void clearData() { recoveryGrid(); }

private:
    PooledSlot slot_;
};

inline constexpr PoolType<FurnaceItem> TYPE_FURNACE_ITEM{"TYPE_FURNACE_ITEM"};

} // namespace jade
