#pragma once

#include "engine/core/Log.h"
#include "engine/core/Context.h"

namespace jade {

/// The consignment market.
class DelegateSellPanel : public Singleton<DelegateSellPanel> {
public:
    void show() { notBuiltYet("DelegateSellPanel.show"); }
};

} // namespace jade
