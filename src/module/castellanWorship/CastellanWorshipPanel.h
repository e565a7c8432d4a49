#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The worship of the castellan.
class CastellanWorshipPanel : public Singleton<CastellanWorshipPanel> {
public:
    void show() { notBuiltYet("CastellanWorshipPanel.show"); }
    void onShowEff() { notBuiltYet("CastellanWorshipPanel.onShowEff"); }
};

} // namespace jade
