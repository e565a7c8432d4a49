#pragma once

#include "component/Window.h"

namespace jade {

class UISprite;

/// The samsara tab: the realm and stage reached, with the realms before it to look back on; the bonus now
/// and at the next stage; and the exchange of bound money for karma. Every showing asks the server again,
/// and the replies redraw it, shown or not.
class RebirthPanel : public Window<RebirthPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Rebirth/RebirthPanel";
    static constexpr int lastStage = 36, levelsPerRealm = 6;

    void updateAttr();
    void updateKarma();
    void showBuyButton();
    int groupId() const { return groupId_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override { showBuyButton(); }

    void showRealm(int realm);
    void lightSpots(int count);
    void setArrows();
    void onLeft();
    void onRight();
    void onQuickBuy();

    std::int64_t stratumNum_ = 0;
    int nowGroupId_ = 1;
    int groupId_ = 1;
    std::array<Ref<UISprite>, levelsPerRealm> lights_;
};

} // namespace jade
