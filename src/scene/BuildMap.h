#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <string_view>

namespace jade {

class Node;

/// Lays a map's pictures on the ground, over several frames and behind the loading screen.
class BuildMap : public Singleton<BuildMap> {
public:
    /// Starts a build below `scene`, in place of any earlier one. `callback` runs once, in a later frame,
    /// when every picture has come or failed; it never runs when the scene is gone by then. Throws when the
    /// map's module is missing.
    static void init(Node& scene, std::string_view mapName, Callback<> callback);
    /// Takes the pictures away, and ends a build that is under way.
    static void destroy();

private:
    Ref<Node> pictures_;
};

} // namespace jade
