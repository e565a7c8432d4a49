#pragma once

#include "component/UIBase.h"
#include "engine/core/Callback.h"
#include "manager/PoolManager.h"

namespace jade {

/// The button of one category of the recycling panel.
class ReceiveItem : public Cell<ReceiveItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/bag/receiveItem";

    /// It can be pressed also when `num` is 0: the server decides.
    void onInit(std::string_view name, std::int64_t num, Callback<> onClick);
};

inline constexpr PoolType<ReceiveItem> TYPE_RECEIVE_ITEM{"TYPE_RECEIVE_ITEM"};

} // namespace jade
