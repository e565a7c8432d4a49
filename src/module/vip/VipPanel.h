#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

class Toggle;

/// The VIP levels page by page: each with its privileges and its gift, the way to the next level, and the
/// claim of the gift of each level reached. The server owns the level, the top-up and the gifts taken; the
/// window asks for them each time it is shown, and keeps nothing while it is hidden.
class VipPanel : public Window<VipPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/vip/NewVIPPanel";

    // Each does nothing unless the window is shown.
    static void vipVipInfo(const server::vipVipInfo& message);
    static void vipVipLvChange(int vipLv, std::int64_t chargeCnt);
    static void vipTakeVipGift(const std::vector<server::GiftLevel>& takenInfo);
    static void rewardGiftBagInfo(const std::vector<ItemStack>& itemList);

    /// The level of the page shown.
    int vipLv() const { return vipLv_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void scrollToLevel();
    void refreshHeader();
    void refreshTabs();
    void selectTab(int level);
    void onTab(int level, bool isOn);
    void refreshGetButton(int level);
    void selectAfterClaim();
    void onGet() const;
    void onPromote();
    /// The level that the page and tabs stand for: the player's, held to the table.
    int shownLevel() const { return std::min(currentVipLv_, maxVipLv_); }
    bool isTaken(int level) const;

    int maxVipLv_ = 0;
    int currentVipLv_ = 0;
    int VipNum_ = 1;
    std::int64_t chargeCnt_ = 0;
    std::vector<server::GiftLevel> takenInfo_;
    int dailyTaken_ = 0;
    bool isNeedInit_ = false;
    int vipLv_ = 0;
    std::vector<ItemStack> itemList_;
    CellList<Grid> tabGrids_{TYPE_GRID};
    RowList tabs_;
    RowList lines_;
    std::vector<Ref<Toggle>> toggles_; ///< By level, from 1.
};

} // namespace jade
