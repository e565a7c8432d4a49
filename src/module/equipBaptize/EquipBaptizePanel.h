#pragma once

#include "component/Window.h"

namespace jade {

class BaptizeTabView;
class EquipBaptize;
class EquipResolve;
class EquipSelectView;
class EquipShift;

/// The refining window: washing, breaking down and transfer, each a tab, beside one equipment picker. Its
/// close button throws it away with everything chosen in it; closing all windows only hides it, so that it
/// opens again as it was left.
class EquipBaptizePanel : public Window<EquipBaptizePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/EquipBaptize/EquipBaptizePanel";

    enum Tab { BAPTIZE = 1, RESOLVE, SHIFT };

    int selectIndex() const { return selectIndex_; }
    void onTabClick(int index, bool flag);
    void onCloseClick();

    EquipBaptizePanel();
    ~EquipBaptizePanel() override;

private:
    void onInit() override;
    void onHide() override;

    BaptizeTabView* viewOf(int index) const;
    BaptizeTabView& buildView(int index);

    int selectIndex_ = 0;
    Ref<EquipSelectView> picker_;
    Ref<EquipBaptize> baptize_;
    Ref<EquipResolve> resolve_;
    Ref<EquipShift> shift_;
};

} // namespace jade
