#pragma once

#include "component/CellList.h"
#include "component/InstantController.h"
#include "module/battleBoos/BattleBoosTab.h"
#include "module/battleBoos/BattleBossEliteItem.h"

namespace jade {

/// The hub's elite tab: the bosses that players summoned, each with its summoner, the time it lives on and
/// its map, and the way there.
class BattleBossElitePanel : public BattleBoosTabOf<BattleBossElitePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/BattleBoos/BattleBossElitePanel";

    void onInit() override;
    void recovery(std::optional<BoosShowType> showType) override;
    void hide() override;
    void clearData() override;

    std::vector<BattleBossEliteItem*> rows() const { return rows_.cells(); }

private:
    void updateEliteBoss();
    void addRow(BattleBossEliteItem& row, int number, bool more);
    void tick();

    bool isShown_ = false;
    CellList<BattleBossEliteItem> rows_{TYPE_BATTLE_BOSS_ELITE_ITEM};
    InstantController creator_;
};

} // namespace jade
