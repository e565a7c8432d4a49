#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the diamond mine.
class KuangdongPanel : public Singleton<KuangdongPanel> {
public:
    void show() { notBuiltYet("KuangdongPanel.show"); }
};

} // namespace jade
