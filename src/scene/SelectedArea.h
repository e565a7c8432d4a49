#pragma once

#include "engine/core/Log.h"

namespace jade {

class Base;

/// The ring under the hero's target.
class SelectedArea {
public:
    static void setSelected(Base*) { notBuiltYet("SelectedArea.setSelected"); }
    static void destroy() { notBuiltYet("SelectedArea.destroy"); }
};

} // namespace jade
