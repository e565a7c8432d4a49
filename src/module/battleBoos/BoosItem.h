#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/battleBoos/BattleBoosProxy.h"

namespace jade {

/// A boss in the hub's list. A tap shows its details.
class BoosItem : public Cell<BoosItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/BattleBoos/BoosItem";

    void onInit();
    /// Names the cell after the boss, and shows its name.
    void viewItemData(const BossListEntry& entry);
    /// The personal tab: the entries left of the day's.
    void viewResidueState();
    void setSelectState(bool selected);

    const BossListEntry& entry() const { return entry_; }

private:
    void onClick();

    BossListEntry entry_;
    std::string bossName_;
};

inline constexpr PoolType<BoosItem> TYPE_BATTLE_BOSS_ITEM{"TYPE_BATTLE_BOSS_ITEM"};

} // namespace jade
