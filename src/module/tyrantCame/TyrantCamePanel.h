#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the tyrant event.
class TyrantCamePanel : public Singleton<TyrantCamePanel> {
public:
    void show() { notBuiltYet("TyrantCamePanel.show"); }
};

} // namespace jade
