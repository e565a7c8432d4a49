#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The tracker of the diamond mine.
class KuangdongtimePanel {
public:
    /// Does nothing unless the window is shown.
    static void refresh() { notBuiltYet("KuangdongtimePanel.refresh"); }
    static void open() { notBuiltYet("KuangdongtimePanel.open"); }
};

} // namespace jade
