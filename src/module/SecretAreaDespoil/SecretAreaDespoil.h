#pragma once

#include "engine/core/Log.h"
#include "engine/core/Context.h"

namespace jade {

/// The way into the snatching of gems.
class SecretAreaDespoil : public Singleton<SecretAreaDespoil> {
public:
    void show() { notBuiltYet("SecretAreaDespoil.show"); }
};

} // namespace jade
