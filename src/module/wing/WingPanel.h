#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

#include <cstdint>

namespace jade {

/// The window in which the wings are trained.
class WingPanel : public Singleton<WingPanel> {
public:
    void setWing(int /*wingId*/, std::int64_t /*progress*/, bool /*isUpgrade*/) {
        notBuiltYet("WingPanel.setWing");
    }
    void show() { notBuiltYet("WingPanel.show"); }
};

} // namespace jade
