#pragma once

#include "component/PooledSlot.h"

namespace jade {

/// An item and its count, as the growth fund pays it.
class ProfitItem : public Cell<ProfitItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/profitItem";

    void onInit(const std::string& itemId, std::int64_t count);
    void recoveryGrid() { slot_.release(); }
    void clearData() { recoveryGrid(); }

private:
    PooledSlot slot_;
};

inline constexpr PoolType<ProfitItem> TYPE_CJLC_PROFIT{"TYPE_CJLC_PROFIT"};

} // namespace jade
