#pragma once

#include "module/forging/ForgingTabView.h"

namespace jade {

/// The injection tab: what the next spirit level gives, its price in spirit points and the points owned.
class InjectionView : public OnePieceTab {
public:
    static constexpr auto uiPath = "UI/Prefab/forging/injectSpirit";
    static InjectionView& create() { return build<InjectionView>(); }

    void onInit() override;
    void updateEquip(const ItemPtr& record) override;
    void recovery(bool visible = false) override;
    void updateMimbus(std::int64_t owned) override;

    /// 2 plays the effect of a successful injection; the others belong to strengthening.
    void playerEffectByState(int state);

private:
    void colourNumbers(std::int64_t owned);
    void onInject();

    std::int64_t consumeNum_ = 0;
};

/// The recovery tab: the spirit points that taking a piece's spirit out gives back.
class BackLinView : public OnePieceTab {
public:
    static constexpr auto uiPath = "UI/Prefab/forging/backSpirit";
    static BackLinView& create() { return build<BackLinView>(); }

    void onInit() override;
    void updateEquip(const ItemPtr& record) override;
    void recovery(bool visible = false) override;
    void updateMimbus(std::int64_t owned) override;

    /// After a recovery: empties the tab if it still shows the very record that was sent.
    void recoveryOldData();

private:
    void onBackSpirit();

    ItemPtr oldEquipData_;
};

} // namespace jade
