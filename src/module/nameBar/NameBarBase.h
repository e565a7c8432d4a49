#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"

#include <optional>

namespace jade {

class Base;

/// What every bar over an object of the map can do.
class NameBarBase : public Object {
public:
    /// Places the bar over the object.
    void update(const Base&) { notBuiltYet("NameBar.update"); }
    void pushInstance() { notBuiltYet("NameBar.pushInstance"); }
    void setHp(double) { notBuiltYet("NameBar.setHp"); }
};

} // namespace jade
