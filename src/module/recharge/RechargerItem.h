#pragma once

#include "component/UIBase.h"
#include "utils/Table.h"

namespace jade {

struct ChargeRow;

/// A product of the top-up window, with its price, its gold and its badge.
class RechargerItem : public Cell<RechargerItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/recharge/RechargerItem";

    void onInit(const std::string& id, const RowPtr<ChargeRow>& row);

private:
    void onBuy() const;

    std::string id_;
    RowPtr<ChargeRow> row_;
};

} // namespace jade
