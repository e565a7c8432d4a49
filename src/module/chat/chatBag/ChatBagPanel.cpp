/*
 * Shows the items of the selected tab as pages on a strip that slides sideways. A tab click clears
 * the old pages, loads ChatBagProxy and has the new pages created from it. Dragging moves the
 * strip, and letting go picks the nearest page and glides to it. The strip's x is the negative of
 * the left edge of the page in view.
 */
#include "module/chat/chatBag/ChatBagPanel.h"

#include "component/Follow.h"
#include "component/Widgets.h"
#include "engine/ui/Eventer.h"
#include "module/chat/chatBag/ChatBagPage.h"
#include "module/chat/chatBag/ChatBagProxy.h"
#include "store/PlayerManager.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

constexpr float pageWidth = 420;
constexpr double snapTime = 0.3;

// Page 1 begins at 0 and page 3 at 840.
float leftEdgeOf(int page) {
    return static_cast<float>(page - 1) * pageWidth;
}

} // namespace

void ChatBagPanel::Awake() {
    strip_ = find<Node>("itemPanel/movePanelNode");
    tabs_.add(Tab::Worn, find<Toggle>("role"));
    tabs_.add(Tab::Bag, find<Toggle>("bag"));
    Eventer::add(find<Node>("itemPanel"), Eventer::Drag, {this, &ChatBagPanel::onDrag});
    Eventer::add(find<Node>("itemPanel"), Eventer::EndDrag, {this, &ChatBagPanel::onEndDrag});
}

void ChatBagPanel::recover() {
    tabs_.select(Tab::Worn);
}

void ChatBagPanel::closeBagPanel() {
    find<Toggle>("role").setIsOnWithoutNotify(true);
}

// The glide is removed before the strip is reset, or it would move it again, and creation stops
// before the pages go, or a late one would join the emptied list. Each page gives back its slots
// before it is pooled itself.
void ChatBagPanel::clearData() {
    Tweener::remove(this, &ChatBagPanel::snap);
    moveStrip(0);
    creator_.stopCreate();
    for (const Ref<ChatBagPage>& page : pages_) page->clarData();
    PoolManager::clear(TYPE_CHAT_BAG_PAGE, pages_);
}

void ChatBagPanel::tabClick(Tab tab) {
    clearData();
    if (tab == Tab::Bag)
        ChatBagProxy::setViewData(BagManager::getBagDb());
    else
        ChatBagProxy::setViewData(PlayerManager::equipList() ? *PlayerManager::equipList() : ItemList());
    maxPage_ = ChatBagProxy::pageCount();
    viewPage_ = 1;
    // Without items there are no pages to create, and updateMask shows the empty notice instead.
    if (maxPage_ > 0)
        creator_ = CreateInstantController(maxPage_, TYPE_CHAT_BAG_PAGE, {this, &ChatBagPanel::addPage},
                                           {.beforeTotal = 1});
    updateMask();
}

void ChatBagPanel::addPage(ChatBagPage& page, int number, bool) {
    constexpr Vec2 topLeft{0, 1};
    strip_->addChild(page);
    pages_.emplace_back(page);
    page.node().setAnchors(topLeft, topLeft);
    page.node().setAnchoredPosition({leftEdgeOf(number), 0});
    page.viewItemData(number);
}

void ChatBagPanel::updateMask() {
    Node& markers = find<Node>("pageMaskNodes");
    const auto marker = [&](int page) -> Node& { return markers.find<Node>(fmt::format("node{}", page)); };
    for (int page = 1; page <= ChatBagProxy::maxPageTotal; ++page) marker(page).SetActive(page <= maxPage_);
    find<Node>("itemPanel/empty").SetActive(maxPage_ == 0);

    Node& mark = find<Node>("mask");
    mark.SetActive(maxPage_ > 0);
    // Hiding markers changes where the others belong, so they are laid out before the mark is tied
    // to one.
    layOut(markers);
    Follow::keep(mark, marker(viewPage_),
                 {this, [&mark](const Node& page) { mark.setWorldPosition(page.worldRect().center()); }});
}

void ChatBagPanel::onDrag(const Pointer& touch) {
    if (pages_.size() <= 1) return;
    Tweener::remove(this, &ChatBagPanel::snap);
    // Limited by the pages built so far, not by maxPage_, so the strip cannot be pulled to a page
    // that is not there yet: with three built, x stays between -840 and 0.
    moveStrip(std::clamp(stripX() + touch.delta.x, -leftEdgeOf(static_cast<int>(pages_.size())), 0.f));
}

void ChatBagPanel::onEndDrag() {
    // Rounds to the nearest page: at x -500, 710 / 420 is 1.69 and gives page 2. Exactly halfway,
    // at -630, the lower page wins.
    viewPage_ = static_cast<int>(std::ceil((pageWidth / 2 - stripX()) / pageWidth));
    updateMask();
    Tweener::add(snapTime, {this, &ChatBagPanel::snap, stripX(), -leftEdgeOf(viewPage_)}, nullptr,
                 Tweener::QUAD_EASE_IN_OUT);
}

void ChatBagPanel::snap(float from, float to, float rate) {
    moveStrip(std::lerp(from, to, rate));
}

float ChatBagPanel::stripX() const {
    return strip_->anchoredPosition().x;
}

void ChatBagPanel::moveStrip(float x) {
    strip_->setAnchoredPosition({x, 0});
}

} // namespace jade
