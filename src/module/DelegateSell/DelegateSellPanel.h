#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The consignment market.
class DelegateSellPanel : public Singleton<DelegateSellPanel> {
public:
    void show() { notBuiltYet("DelegateSellPanel.show"); }
};

} // namespace jade
