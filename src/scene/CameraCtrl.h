#pragma once

#include "engine/core/Context.h"
#include "engine/core/Geometry.h"

#include <cmath>

namespace jade {

class Base;

/// Keeps the camera on the hero and inside the map, and says what it sees.
class CameraCtrl : public Singleton<CameraCtrl> {
public:
    /// The part of the map that is kept up to date: the screen, and a margin for figures that reach into it.
    struct View {
        static constexpr double halfWidth = 720, halfHeight = 500;

        bool contains(double x, double z) const {
            return std::abs(center.x - x) < halfWidth && std::abs(center.y - z) < halfHeight;
        }

        Vec2 center;
    };

    static void lookAt(Base& target);
    /// Puts the camera over a point, until it has somebody to follow.
    static void moveTo(double x, double z);
    static void onFrame();

    static View view();
    static bool canView(double x, double z) { return view().contains(x, z); }
    /// The place of a ground point on the canvas.
    static Vec2 worldToScreenPoint(double x, double z);

    /// Takes the colour out of the world, or gives it back.
    static void cameraGray(bool state);
    static bool cameraGrayState();

private:
    Ref<Base> target_;
};

} // namespace jade
