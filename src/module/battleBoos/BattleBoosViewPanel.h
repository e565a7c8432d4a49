#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/InstantController.h"
#include "module/battleBoos/BattleBoosTab.h"
#include "module/battleBoos/BoosItem.h"

#include <array>

namespace jade {

class UISprite;

/// The list view of the hub's kill, field and personal tabs: the bosses on the left, and the chosen one's
/// level, drops and figure with what its tab offers: the maps to travel to, the kills towards the higher
/// boss, or the way into its dungeon.
class BattleBoosViewPanel : public BattleBoosTabOf<BattleBoosViewPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/BattleBoos/BattleBoosViewPanel";
    /// The kill tab's transfer buttons.
    static constexpr std::size_t maxExistMap = 3;

    void onInit() override;
    void recovery(std::optional<BoosShowType> showType) override;
    void hide() override;
    void clearData() override;

    std::optional<BoosShowType> showType() const { return showType_; }
    std::vector<BoosItem*> cells() const { return cells_.cells(); }

private:
    void updateKillUpdate();
    void updateFieldUpdate();
    void updateUserBossUpdate();
    void fillList(BoosShowType type);
    void addCell(BoosItem& cell, int number, bool more);

    void updateBoosInfo(BoosItem* cell, BossListEntry entry);
    void viewDrops(const std::string& boss);
    void viewKillContent(const BossListEntry& entry);
    void viewFieldContent(const BossListEntry& entry);
    void viewUserContent();
    void viewModel(const std::string& boss);
    void onBagChange();

    void onTransfer(int mapId);
    void onChallenge();
    void onQuickBuy();
    void onHelp();

    std::optional<BoosShowType> showType_;
    CellList<BoosItem> cells_{TYPE_BATTLE_BOSS_ITEM};
    InstantController creator_;
    Ref<BoosItem> selectCell_;
    std::optional<BossListEntry> selectEntry_;
    CellList<Grid> drops_{TYPE_GRID};
    Ref<UISprite> model_;
    std::string killBoss_;
    std::array<int, maxExistMap> transferMaps_{};
    int challengeFuben_ = 0;
};

} // namespace jade
