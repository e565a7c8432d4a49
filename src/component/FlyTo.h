#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace jade {

class Node;

/// Sends icons flying across the screen, such as a reward to the bag's button.
class FlyTo : public Singleton<FlyTo> {
public:
    /// Lines the icons up to the right of `startPoint`, a world position, and flies them one after the other
    /// to where `target` is now. `onArrival` is called once for each.
    static void show(Vec2 startPoint, const std::vector<std::string>& icons, const Node& target,
                     Callback<> onArrival = nullptr);

private:
    class Flight;

    Flight& takeFlight();

    std::vector<Ref<Flight>> spares_;
};

} // namespace jade
