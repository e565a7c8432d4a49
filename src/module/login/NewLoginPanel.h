#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The login window.
class NewLoginPanel : public Singleton<NewLoginPanel> {
public:
    void show() { notBuiltYet("NewLoginPanel.show"); }
};

} // namespace jade
