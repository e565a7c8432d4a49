#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window of the war god.
class MarsView : public Singleton<MarsView> {
public:
    void show() { notBuiltYet("MarsView.show"); }
};

} // namespace jade
