#pragma once

#include "component/Window.h"
#include "module/bag/Tips/ItemTipsViewData.h"

namespace jade {

class ItemTipsActionBase;
class ItemTipsActionEquip;
class ItemTipsActionProp;
class ItemTipsEvent;

/// The item tips: the one dialog in which an item is inspected and acted on. An item slot opens it by itself.
///
///     ItemPanel::open({.itemData = makeItem({.id = "item_Back"})});
///     ItemPanel::open({.itemData = piece, .tipType = TipType::body});
class ItemPanel : public Window<ItemPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/itemTip/ItemTipsPanel";

    /// Shows and fills the window. `refer` is a worn piece to show beside it; see `ItemTipsProxy::wornRival`.
    /// An item that is in no table is logged, and opens nothing.
    static void open(ItemTipsViewData request, ItemPtr refer = nullptr);
    /// What a click on an item slot does unless its owner says otherwise.
    static void showItemTips(const ItemRecord& slot);
    /// Does what the use button does, without the window.
    static void useProp(const ItemTipsViewData& request);
    /// A further window, hidden and independent of `instance()`.
    static ItemPanel& instanceCreate();

    /// Fills the window, which has been shown.
    void updatView(ItemTipsViewData request, ItemPtr refer = nullptr);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onClose();
    void compareWith(ItemPtr refer);
    /// Moves a lone tip up or down a little where an edge of it would cut a line of the windows beneath.
    void standClear();
    void clear();

    Ref<ItemTipsEvent> buttons_;
    Ref<ItemTipsActionEquip> equipView_;
    Ref<ItemTipsActionProp> propView_;
    Ref<ItemTipsActionBase> filledView_;
    Ref<ItemPanel> compareCopy_;
};

} // namespace jade
