#include "module/bag/Tips/ItemPanel.h"

#include "component/ClearOfLines.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "manager/UIManager.h"
#include "module/bag/BagEvents.h"
#include "module/bag/ItemUse.h"
#include "module/bag/Tips/ItemTipsActionEquip.h"
#include "module/bag/Tips/ItemTipsActionProp.h"
#include "module/bag/Tips/ItemTipsEvent.h"
#include "store/BagManager.h"

namespace jade {
namespace {

/// How far from the middle each of two compared pieces stands.
constexpr float compareOffset = 240;
/// A compare copy has neither: it goes with the window that it stands beside.
constexpr std::array closers{"Bg/close", "outside"};

} // namespace

void ItemPanel::open(ItemTipsViewData request, ItemPtr refer) {
    ItemPanel& window = instance();
    window.show();
    window.updatView(std::move(request), std::move(refer));
}

void ItemPanel::showItemTips(const ItemRecord& slot) {
    open({.itemData = makeItem(slot)});
}

void ItemPanel::useProp(const ItemTipsViewData& request) {
    if (request.itemData) ItemUse::run(*request.itemData, request.cnt.value_or(1));
}

ItemPanel& ItemPanel::instanceCreate() {
    ItemPanel& window = build<ItemPanel>();
    window.install();
    return window;
}

void ItemPanel::onInit() {
    buttons_ = node().addComponent<ItemTipsEvent>();
    equipView_ = node().addComponent<ItemTipsActionEquip>();
    propView_ = node().addComponent<ItemTipsActionProp>();
    for (const auto* closer : closers) find<Button>(closer).setClick(this, &ItemPanel::onClose);
}

void ItemPanel::onShow() {
    UIManager::layer(UILayer::topLayer).addChild(*this);
    listenWhileShown(events::closeTips, {this, &ItemPanel::onClose});
}

void ItemPanel::onHide() {
    clear();
}

void ItemPanel::onClose() {
    // A compare copy hears the event after its owner has hidden it.
    if (GetActive()) hide();
}

void ItemPanel::updatView(ItemTipsViewData request, ItemPtr refer) {
    clear();
    request.config = BagManager::getItemDataById(request.itemData->id);
    if (!request.config) {
        Log::error("no item has the id {}", request.itemData->id);
        return hide();
    }

    const bool hasButtons = buttons_->updateViewEvent(request);
    filledView_ = request.config->isEquip() ? static_cast<ItemTipsActionBase&>(*equipView_) : *propView_;
    filledView_->view(request, hasButtons);
    for (const auto* closer : closers) find<Node>(closer).SetActive(!request.referState);
    find<Node>("Bg/state").SetActive(request.referState);
    if (refer)
        compareWith(std::move(refer));
    else if (!request.referState)
        standClear();
}

void ItemPanel::standClear() {
    // The tip is as tall as its content and stands in the middle of the screen; a few units up or down keep
    // its edges off the lines of the window that it covers.
    Node& frame = find<Node>("Bg");
    frame.setAnchoredPosition({0, 0});
    layOut(node());
    const auto shift = shiftClearOfLines(frame.worldRect(), UIManager::layer(UILayer::uiLayer),
                                         UIManager::layer(UILayer::topLayer).worldRect());
    if (shift) frame.setAnchoredPosition({0, *shift});
}

void ItemPanel::compareWith(ItemPtr refer) {
    if (!compareCopy_) compareCopy_ = instanceCreate();
    compareCopy_->show();
    compareCopy_->updatView({.itemData = std::move(refer), .tipType = TipType::body, .referState = true});
    if (!compareCopy_->GetActive()) return;
    setPos(compareOffset, 0);
    compareCopy_->setPos(-compareOffset, 0);
}

void ItemPanel::clear() {
    setPos(0, 0);
    find<Node>("Bg").setAnchoredPosition({0, 0});
    if (const auto view = std::exchange(filledView_, {})) view->clearData();
    if (compareCopy_) compareCopy_->onClose();
}

} // namespace jade
