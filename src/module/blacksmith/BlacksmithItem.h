#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/blacksmith/BlacksmithTables.h"

namespace jade {

/// One slot's trial in the blacksmith's window: its picture, its name and what it costs.
class BlacksmithItem : public Cell<BlacksmithItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/blacksmith/BlacksmithItem";

    void onInit(RowPtr<EquipFubenRow> row);
    /// Green when the points pay for it, red when they do not.
    void colourCost(std::int64_t points);

    RowPtr<EquipFubenRow> itemData;
};

inline constexpr PoolType<BlacksmithItem> TYPE_BLACKSMITH_ITEM{"TYPE_BLACKSMITH_ITEM"};

} // namespace jade
