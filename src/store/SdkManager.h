#pragma once

#include "engine/core/Context.h"

namespace jade {

/// The bridge to the channel SDK, and what the login recorded for it.
class SdkManager : public Singleton<SdkManager> {
public:
    int zoneid = 1; ///< The server last chosen on the server list.
};

} // namespace jade
