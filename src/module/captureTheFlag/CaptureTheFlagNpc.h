#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the battle for the flag.
class CaptureTheFlagNpc : public Singleton<CaptureTheFlagNpc> {
public:
    void show() { notBuiltYet("CaptureTheFlagNpc.show"); }
};

} // namespace jade
