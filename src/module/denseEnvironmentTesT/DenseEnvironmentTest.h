#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the secret-realm trial.
class DenseEnvironmentTest : public Singleton<DenseEnvironmentTest> {
public:
    void show() { notBuiltYet("DenseEnvironmentTest.show"); }
};

} // namespace jade
