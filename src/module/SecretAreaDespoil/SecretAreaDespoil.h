#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the snatching of gems.
class SecretAreaDespoil : public Singleton<SecretAreaDespoil> {
public:
    void show() { notBuiltYet("SecretAreaDespoil.show"); }
};

} // namespace jade
