#pragma once

#include "component/PooledSlot.h"
#include "component/UIBase.h"

namespace jade {

/// An item that the rebirth tab sells, bought and used in one step.
class recycleBuyItem : public Cell<recycleBuyItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/RoleRecycle/shortcutBuyItem";

    struct Record {
        std::string id;
        std::string name;
        int mode = 0; ///< The tab of the shop that sells it.
        std::int64_t goldNum = 0;
    };

    void onInit(const Record& record);
    void clearData() { slot_.release(); }

private:
    void onBuy();

    Record record_;
    PooledSlot slot_;
};

inline constexpr PoolType<recycleBuyItem> TYPE_RECYCLE{"TYPE_RECYCLE"};

} // namespace jade
