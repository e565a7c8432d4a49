#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The main screen's function menu.
class MainUIBtns : public Singleton<MainUIBtns> {
public:
    void checkMiniChat() { notBuiltYet("MainUIBtns.checkMiniChat"); }
};

} // namespace jade
