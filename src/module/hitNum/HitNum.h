#pragma once

#include "engine/core/Log.h"

#include <optional>

namespace jade {

/// The numbers that rise from a hit.
class HitNum {
public:
    enum Font { hitFont, criticalFont, greenFont };

    static void show(double /*x*/, double /*y*/, double /*z*/, std::string_view /*tag*/,
                     std::optional<std::int64_t> /*hp*/, float /*zoom*/, Font) {
        notBuiltYet("HitNum.show");
    }
    static void onSceneDestroy() { notBuiltYet("HitNum.onSceneDestroy"); }
};

} // namespace jade
