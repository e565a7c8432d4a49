#pragma once

#include "module/forging/ForgingTabView.h"

namespace jade {

/// The strengthen tab: the piece's stars, what the next level gives and its chance, the price of an attempt
/// and of its guarantee, and, once every open level is reached, the offer of a further strengthen count.
class StrengthenView : public OnePieceTab {
public:
    static constexpr auto uiPath = "UI/Prefab/forging/intensify";
    static StrengthenView& create() { return build<StrengthenView>(); }

    void onInit() override;
    void updateEquip(const ItemPtr& record) override;
    void recovery(bool visible = false) override;
    /// 1 plays the effect of success, anything else that of failure.
    void playerEffectByState(int state);
    /// Turns the guarantee off.
    void checkBoxRecovery();

private:
    void showStars(int stars, int strengLv);
    void onIntensify();
    void onBuyTime();

    Vec2 starsAt_{0};
};

} // namespace jade
