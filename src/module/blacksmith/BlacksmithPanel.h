#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the blacksmith's trials.
class BlacksmithPanel : public Singleton<BlacksmithPanel> {
public:
    void show() { notBuiltYet("BlacksmithPanel.show"); }
};

} // namespace jade
