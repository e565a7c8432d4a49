#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the gold carnival.
class GoldCarnivalPanel : public Singleton<GoldCarnivalPanel> {
public:
    void show() { notBuiltYet("GoldCarnivalPanel.show"); }
    void onShowEff() { notBuiltYet("GoldCarnivalPanel.onShowEff"); }
};

} // namespace jade
