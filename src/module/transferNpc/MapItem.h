#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"

namespace jade {

struct TransferRow;

/// A hunting ground in the teleporter's list.
class MapItem : public Cell<MapItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/transferNPC/MapItem";

    /// The trip keeps the item of the window as it is now.
    void onInit(int key, const TransferRow& row, const std::string& grid, const std::string& itemId);

private:
    void onChoose() const;

    int key_ = 0;
    std::string grid_, itemId_;
};

inline constexpr PoolType<MapItem> TYPE_TRANSFER_ITEM{"TYPE_TRANSFER_ITEM"};

} // namespace jade
