#pragma once

#include "common/SceneTables.h"
#include "engine/core/Log.h"

namespace jade {

/// What the boss hub knows.
class BattleBoosProxy {
public:
    /// A map that is in no table is logged, and cannot be entered.
    static MapEntry getSceneEnterType(int mapId) {
        const auto map = excel::Scene.find(mapId);
        if (!map) Log::error("场景配置错误:{}", mapId);
        return map ? map->transTyoe : MapEntry::None;
    }
};

} // namespace jade
