#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The bridge to the channel SDK, and what the login recorded for it.
class SdkManager : public Singleton<SdkManager> {
public:
    void updateRole() { notBuiltYet("SdkManager.updateRole"); }

    int zoneid = 1; ///< The server last chosen on the server list.
};

} // namespace jade
