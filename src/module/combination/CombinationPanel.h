#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The window for equipment synthesis.
class CombinationPanel : public Singleton<CombinationPanel> {
public:
    void show() { notBuiltYet("CombinationPanel.show"); }
};

} // namespace jade
