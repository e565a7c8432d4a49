#include "module/bag/Tips/ItemPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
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
/// How far a lone tip may stand above or below the middle, in steps, to keep its edges off the lines of the
/// windows under it.
constexpr float mostShift = 48, shiftStep = 2;
/// The tallest strip or button under a tip that counts as a line; an item slot is taller.
constexpr float mostLineHeight = 60;

/// The part of a text's box that its letters take.
Rect lettersOf(const Text& text) {
    const Rect box = text.node().rect();
    const Vec2 size = glm::min(Vec2(text.preferredWidth(), text.preferredHeight()), box.size());
    const Vec2 corner = box.min + (box.size() - size) * text.style().align;
    return text.node().toWorld().bounds({corner, corner + size});
}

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
    // The tip is as tall as its content and stands in the middle of the screen, so its top or bottom edge
    // may fall across a line of the window that it covers. A few units up or down set it clear of the lines'
    // letters and of the strips and buttons that they stand on. Item slots and larger pictures are not lines:
    // a tip covers a part of some of them wherever it stands.
    Node& frame = find<Node>("Bg");
    frame.setAnchoredPosition({0, 0});
    layOut(node());
    const Rect tip = frame.worldRect(), screen = UIManager::layer(UILayer::topLayer).worldRect();
    std::vector<Rect> lines;
    const auto keep = [&](const Rect& place) {
        if (place.min.x < tip.max.x && tip.min.x < place.max.x) lines.push_back(place);
    };
    for (const Graphic* piece : UIManager::layer(UILayer::uiLayer).getComponentsInChildren<Graphic>()) {
        if (!piece->node().isShown() || piece->getColor().a == 0) continue;
        if (const auto* text = dynamic_cast<const Text*>(piece)) {
            if (!text->text().empty()) keep(lettersOf(*text));
        } else if (const auto* image = dynamic_cast<const Image*>(piece); image && image->sprite()) {
            if (const Rect place = piece->node().worldRect(); place.size().y <= mostLineHeight) keep(place);
        }
    }
    const auto cutsALine = [&lines](float edge) {
        return std::ranges::any_of(
            lines, [edge](const Rect& line) { return line.min.y < edge && edge < line.max.y; });
    };
    for (float distance = 0; distance <= mostShift; distance += shiftStep)
        for (const float shift : {distance, -distance}) {
            const float bottom = tip.min.y + shift, top = tip.max.y + shift;
            if (bottom < screen.min.y || top > screen.max.y || cutsALine(bottom) || cutsALine(top)) continue;
            frame.setAnchoredPosition({0, shift});
            return;
        }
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
