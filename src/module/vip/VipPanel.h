#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The window of VIP levels.
class VipPanel : public Singleton<VipPanel> {
public:
    /// These two do nothing unless the window is shown.
    static void vipVipInfo(const server::vipVipInfo&) { notBuiltYet("VipPanel.vipVipInfo"); }
    static void vipVipLvChange(int, std::int64_t) { notBuiltYet("VipPanel.vipVipLvChange"); }
    void show() { notBuiltYet("VipPanel.show"); }
};

} // namespace jade
