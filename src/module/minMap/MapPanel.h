#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

#include <span>

namespace jade {

class Node;

/// The map window.
class MapPanel : public Singleton<MapPanel> {
public:
    void show() { notBuiltYet("MapPanel.show"); }
    void updateMapName() { notBuiltYet("MapPanel.updateMapName"); }
    void updteMapImg() { notBuiltYet("MapPanel.updteMapImg"); }
    static bool visible() { return false; }
    /// Takes the window's picture of the map, whose sides are given in world units and whose sprites lie
    /// below `pictures`.
    static void drawMinMap(int /*width*/, int /*height*/, const Node& /*pictures*/) {
        notBuiltYet("MapPanel.drawMinMap");
    }

    void showFootprint(std::span<const double> /*pathX*/, std::span<const double> /*pathZ*/) {
        notBuiltYet("MapPanel.showFootprint");
    }
};

} // namespace jade
