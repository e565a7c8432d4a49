#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The rules of the stone-tomb maze.
class MizhenDescView : public Singleton<MizhenDescView> {
public:
    void show() { notBuiltYet("MizhenDescView.show"); }
};

} // namespace jade
