#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The world's camera.
class CameraCtrl {
public:
    static void init() { notBuiltYet("CameraCtrl.init"); }
    static void moveTo(double /*x*/, double /*z*/) { notBuiltYet("CameraCtrl.moveTo"); }
};

} // namespace jade
