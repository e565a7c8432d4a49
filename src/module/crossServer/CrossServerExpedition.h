#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window of the expedition to other servers.
class CrossServerExpedition : public Singleton<CrossServerExpedition> {
public:
    void show() { notBuiltYet("CrossServerExpedition.show"); }
};

} // namespace jade
