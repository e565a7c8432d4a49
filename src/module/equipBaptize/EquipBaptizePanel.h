#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window for refining equipment.
class EquipBaptizePanel : public Singleton<EquipBaptizePanel> {
public:
    void show() { notBuiltYet("EquipBaptizePanel.show"); }
};

} // namespace jade
