#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/battleBoos/BattleBoosProxy.h"

namespace jade {

/// An elite boss in the hub's elite tab, with the time it lives on, counted down.
class BattleBossEliteItem : public Cell<BattleBossEliteItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/BattleBoos/BattleBossEliteItem";

    void onInit(const BossListEntry& entry);
    /// A second less, unless it lives for ever or its time is up.
    void tick();

    /// The seconds it lives on; 0 for no limit.
    std::int64_t residueTime = 0;

private:
    void drawTime();
    void onGo() const;

    int mapId_ = 0;
    bool isLasting_ = false;
};

inline constexpr PoolType<BattleBossEliteItem> TYPE_BATTLE_BOSS_ELITE_ITEM{"TYPE_BATTLE_BOSS_ELITE_ITEM"};

} // namespace jade
