#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The first top-up window.
class FirstChargePanel : public Singleton<FirstChargePanel> {
public:
    void show() { notBuiltYet("FirstChargePanel.show"); }
    static void pfLogin(int /*firstChargeTaken*/) { notBuiltYet("FirstChargePanel.pfLogin"); }
    /// Whether the gift has been taken in this window.
    static bool hasGetGift() { return false; }
    /// Does nothing unless the window is shown.
    static void vipVipInfo(const server::vipVipInfo&) { notBuiltYet("FirstChargePanel.vipVipInfo"); }
};

} // namespace jade
