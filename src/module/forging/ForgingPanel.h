#pragma once

#include "component/TabBar.h"
#include "component/Window.h"
#include "store/ItemRecord.h"

namespace jade {

class BackLinView;
class EquipSelectView;
class ForgingTabView;
class InjectionView;
class StrengthenView;
class TransferView;

/// The forging window: strengthening, strengthen transfer, spirit injection and spirit recovery, each a tab,
/// beside one equipment picker. It hands the picked piece to the tab, narrows the picker for each tab, and
/// lets a tab go of a piece that has left its store. The statics are for the handlers and the stores, and
/// each does nothing unless the window is shown.
class ForgingPanel : public Window<ForgingPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/forging/Forging";

    enum Tab { STRENGTHEN = 1, TRANSFER, INJECTION, BACK_SPIRIT };

    static bool visible() { return ifShown() != nullptr; }
    /// For a way in that names a tab: after `show`.
    void setTabIndex(int index) { tabs_.select(index); }
    int selectIndex() const { return selectIndex_; }

    /// 1 and 0 play the strengthen tab's success and failure, 2 the injection tab's success.
    static void playerEffectByState(int state);
    static void strengthenRefreshEquip();
    static void ghostEquip();
    static void strengTransEquip();
    static void equipRecGhost();
    static void setNimbus(std::int64_t nimbus);
    /// The changes themselves are not needed: the window reads the stores.
    static void updateBagEquip(const ItemList&);
    static void updateBodyEquip(const ItemList&);

    ForgingPanel();
    ~ForgingPanel() override;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void tabClick(int index);
    void onSelectTabByIndex(int index);
    void onSelectEquip(const ItemPtr& record);
    /// What a change of a store leaves of the selected tab's pieces.
    void dropMissing(bool isBagChange);

    ForgingTabView* viewOf(int index) const;
    ForgingTabView& buildView(int index);
    template <class View>
    static View* builtView(Ref<View> ForgingPanel::*view);

    TabBar<int> tabs_{{this, &ForgingPanel::tabClick}, {"btnText"}};
    int selectIndex_ = STRENGTHEN;
    Ref<EquipSelectView> picker_;
    Ref<StrengthenView> strengthen_;
    Ref<TransferView> transfer_;
    Ref<InjectionView> injection_;
    Ref<BackLinView> backSpirit_;
};

} // namespace jade
