#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The castle siege's window.
class ShobakPanel : public Singleton<ShobakPanel> {
public:
    void show() { notBuiltYet("ShobakPanel.show"); }
};

} // namespace jade
