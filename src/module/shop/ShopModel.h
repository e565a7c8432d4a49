#pragma once

#include "engine/core/Log.h"

namespace jade {

/// What the shop sells.
class ShopModel {
public:
    static void setShopBanItemId(const std::vector<std::string>&) {
        notBuiltYet("ShopModel.setShopBanItemId");
    }
};

} // namespace jade
