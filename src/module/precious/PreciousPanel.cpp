/*
 * The setters only store what the server reports, and the next showing draws it; `refreshPoint`
 * alone can be called from outside to redraw the counters. A dig sends a request and nothing more,
 * and the won items arrive later through `getNewItem`. Their icons go through a fixed course: they
 * are taken from the pool, laid out on the top layer, held for three seconds, flown to the
 * warehouse tab and given back. `endResult` can end that course at any stage.
 */
#include "module/precious/PreciousPanel.h"

#include "component/Grid.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "manager/UIManager.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/precious/PreciousShopPanel.h"
#include "module/precious/PreciousTables.h"
#include "module/precious/PreciousWarehousePanel.h"
#include "module/recharge/RechargePanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr int prizeCells = 12, recordRows = 20, resultSlots = 10;
constexpr double clickGuard = 0.1, waitBeforeFlight = 3, flightTime = 1;
constexpr std::string_view digKey = "item_xunbaoyaoshi", centreEffect = "10017";
// Digs per button, found at the button's id less one; the ids run from 1 to 3.
constexpr std::array digCounts = {1, 5, 10};

/// Where item `i` (from 1) of `n` won items lies from the centre prize: one row of up to five, or five above
/// and the rest below.
Vec2 giftPosition(int i, int n) {
    constexpr float gap = 80, rowHeight = 40;
    // Centres a row on 0: three items lie at -80, 0 and 80. With seven items, the first five lie
    // at -160 to 160 in the upper row, and the last two at -40 and 40 in the lower one.
    const auto centred = [](int index, int count) { return gap * (index - (count + 1) / 2.0F); };
    if (n <= 5) return {centred(i, n), 0};
    if (i <= 5) return {centred(i, 5), rowHeight};
    return {centred(i - 5, n - 5), -rowHeight};
}

/// An item's name in a span of its quality's colour.
std::string coloredName(std::string_view itemId) {
    const auto row = BagManager::getItemDataById(itemId);
    const std::string_view hex = BagManager::getItemColor(itemId).hex;
    // The first six digits of the colour are kept and an opaque alpha is added. An item without
    // data is shown by its id.
    return fmt::format("<color=#{}ff>{}</color>", hex.substr(0, 6),
                       literal(row ? row->name : std::string(itemId)));
}

} // namespace

void PreciousPanel::clearData() {
    if (PreciousPanel* window = ifBuilt()) {
        window->myHistory_.clear();
        window->serverHistory_.clear();
    }
}

void PreciousPanel::setMyHistory(const std::vector<std::string>& records) {
    // Reversed, so that the newest win comes first and `refreshRecords` cuts off the oldest.
    myHistory_.assign(records.rbegin(), records.rend());
}

void PreciousPanel::setServerHistory(const std::vector<server::digsRecord::ServerRecordEntry>& records) {
    serverHistory_.clear();
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        serverHistory_.push_back({record->itemId, record->name});
}

void PreciousPanel::onInit() {
    allRecordCells_ = RowList(find<Node>("page_precious/AllRecord/Content/Item1"));
    myRecordCells_ = RowList(find<Node>("page_precious/MyRecord/Content/Item1"));
    find<Button>("Close").setClick(this, &PreciousPanel::hide);
    int page = dig;
    // The tabs are numbered 1, 2 and 3 in this order, which must match the `Page` values that
    // `selectPage` compares.
    for (const char* tab : {"Precious", "Shop", "Warehouse"}) tabs_.add(page++, find<Toggle>(tab));
    for (int id = 1; id <= 3; ++id)
        find<Button>(fmt::format("page_precious/Seek{}", id)).setClick(this, &PreciousPanel::onSeek, id);
    find<Button>("page_precious/Recharger").setClick([] { RechargePanel::open(); });
}

void PreciousPanel::onShow() {
    // Set before the first tick, so that the time spent hidden is not counted as part of a frame.
    lastFrame_ = Timer::now();
    repeatWhileShown({this, &PreciousPanel::frame}, 0);
    redraw();
}

void PreciousPanel::onHide() {
    // The icons hang on the top layer and not in this window, so hiding the window would leave
    // them on the screen.
    endResult();
}

void PreciousPanel::frame() {
    const double now = Timer::now();
    // Stops at 0, which is what lets `onSeek` through again: with frames of 0.04 s, 0.1 falls to
    // 0.06, then 0.02, then 0.
    cd_ = std::max(0.0, cd_ - (now - lastFrame_));
    lastFrame_ = now;
}

void PreciousPanel::redraw() {
    refreshPoint();
    refreshPrices();
    refreshPrizes();
    std::vector<Win> mine;
    for (const std::string& itemId : myHistory_) mine.push_back({itemId, "我"});
    refreshRecords(myRecordCells_, mine, "MyRecord");
    refreshRecords(allRecordCells_, serverHistory_, "AllRecord");
    // The page is chosen by way of the tabs, whose handler is `selectPage`, so the marked tab and
    // the visible page agree.
    tabs_.select(currPage);
}

void PreciousPanel::refreshPoint() {
    find<Text>("page_precious/txtNumber1").setText(std::to_string(PlayerManager::player().gold));
    find<Text>("page_precious/txtNumber2").setText(std::to_string(score));
    find<Text>("page_precious/keyNumber").setText(std::to_string(BagManager::getPropExistTotal(digKey)));
}

void PreciousPanel::refreshPrices() {
    for (int id = 1; id <= 3; ++id) {
        Text& price = find<Text>(fmt::format("page_precious/txtExpend{}", id));
        // Only the single dig can be free, and only while the stored free time is 0.
        if (id == 1 && freeTime_ == 0) {
            price.setText("免费");
            continue;
        }
        const auto row = excel::Digs.find(id);
        const std::int64_t gold = row ? row->gold : 0;
        // The row holds the price of one dig: at 20 gold each, the second button shows 100 and the
        // third 200. A missing row shows 0.
        price.setText(fmt::format("花费{}元宝", gold * digCounts.at(static_cast<std::size_t>(id - 1))));
    }
}

void PreciousPanel::refreshPrizes() {
    const auto group = excel::DigsData.findOrLog(groupIndex_);
    for (int cell = 1; cell <= prizeCells; ++cell) {
        Grid& slot = find<Grid>(fmt::format("page_precious/ItemBg_{}", cell));
        // Cells past the end of the group's prizes are emptied, not skipped, so nothing stays from
        // an earlier group. With nine prizes, cells 10 to 12 are empty; with no group, all twelve
        // are.
        if (!group || cell > std::ssize(group->prize)) {
            slot.onInit(nullptr);
            continue;
        }
        const std::string& itemId = group->prize[static_cast<std::size_t>(cell - 1)];
        BagManager::getItemDataById(itemId) ? slot.onInit(GridSlotData{.id = itemId, .cnt = 1})
                                            : slot.onInit(nullptr);
    }
}

void PreciousPanel::refreshRecords(RowList& rows, const std::vector<Win>& wins, std::string_view list) {
    rows.clear();
    for (const Win& win : wins) {
        if (std::ssize(rows) == recordRows) break;
        Node& row = rows.add();
        row.find<Text>("txtPlayer")
            .setText(
                fmt::format("<color=#e7d206ff>{}</color> <color=#A8A563FF>获得</color> ", literal(win.name)));
        Text& item = row.find<Text>("txtItem");
        item.setText(coloredName(win.itemId));
        // The id is copied into the handler, because the list passed in may be a local one, as it
        // is for the player's own wins in `redraw`.
        item.node().get<Button>().setClick(this, [itemId = win.itemId] {
            ItemPanel::open({.itemData = makeItem({.id = itemId, .cnt = 1}), .tipType = TipType::none});
        });
    }
    find<ScrollView>(fmt::format("page_precious/{}", list)).scrollToTop();
}

void PreciousPanel::selectPage(int page) {
    currPage = page;
    find<Node>("page_precious").SetActive(page == dig);
    find<Node>("page_shop").SetActive(page == shop);
    find<Node>("page_warehouse").SetActive(page == warehouse);
    if (page == shop) place(PreciousShopPanel::instance(), "page_shop");
    if (page == warehouse) place(PreciousWarehousePanel::instance(), "page_warehouse");
}

void PreciousPanel::place(Panel& page, std::string_view holderName) {
    // A page may have been built elsewhere; it moves in here the first time that it is chosen.
    Node& holder = find<Node>(holderName);
    if (page.node().parent() != &holder) holder.addChild(page.node());
    page.show();
}

void PreciousPanel::onSeek(int id) {
    // Drops a click that comes within 0.1 s of the last accepted one. Gold and keys are not
    // checked here, as the server does the charging.
    if (cd_ > 0) return;
    cd_ = clickGuard;
    Msg::digsDigs(id);
}

void PreciousPanel::getNewItem(const std::vector<server::WonItem>& list) {
    Node& layer = UIManager::layer(UILayer::topLayer);
    // Tops the icons up to ten; those still held from a result that has not ended are used again.
    while (std::ssize(itemIcons_) < resultSlots) {
        Grid& slot = PoolManager::take(TYPE_GRID);
        slot.node().SetActive(false);
        layer.addChild(slot.node());
        itemIcons_.emplace_back(slot);
    }
    // A new result can come while the last one waits or flies. Its timer and movement are stopped
    // first, or they would move the icons now being laid out.
    Timer::remove({this, &PreciousPanel::startFlight});
    Tweener::remove({this, &PreciousPanel::flyStep});
    for (const Ref<Grid>& slot : itemIcons_) slot->node().SetActive(false);
    itemList_.clear();

    Node& cell = find<Node>("page_precious/ItemBg_7");
    // The icons are children of the layer, so both ends of the flight are converted to its
    // coordinates.
    const Vec2 centre = layer.toLocal(cell.worldPosition());
    const Vec2 end = layer.toLocal(find<Node>("Warehouse").worldPosition());
    // Items beyond the ten icons are not shown.
    const int n = std::min(std::ssize(list), std::ssize(itemIcons_));
    for (int i = 1; i <= n; ++i) {
        Grid& slot = *itemIcons_[static_cast<std::size_t>(i - 1)];
        slot.node().SetActive(true);
        slot.onInit(list[static_cast<std::size_t>(i - 1)]);
        const Vec2 begin = centre + giftPosition(i, n);
        slot.node().setPos(begin);
        itemList_.push_back({slot, begin, end});
    }
    Timer::once({this, &PreciousPanel::startFlight}, waitBeforeFlight);

    // The earlier sprite is given back only if it still hangs in this cell under the name set
    // below; otherwise it is left alone.
    if (effect_ && effect_->node().parent() == &cell && effect_->node().name() == centreEffect)
        PoolManager::push(TYPE_UI_SPRITE, *effect_);
    effect_ = UISprite::playOn(cell, "UI/Effect/10017", flightTime, true);
    effect_->node().setName(std::string(centreEffect));
}

void PreciousPanel::startFlight() {
    // The movement ends in `endResult`, which gives the icons back without waiting for the window
    // to close.
    Tweener::add(flightTime, {this, &PreciousPanel::flyStep}, {this, &PreciousPanel::endResult},
                 Tweener::QUAD_EASE_IN_OUT);
}

void PreciousPanel::flyStep(float progress) {
    for (const Flight& flight : itemList_)
        if (flight.itemIcon)
            flight.itemIcon->node().setPos(flight.begin + (flight.end - flight.begin) * progress);
}

void PreciousPanel::endResult() {
    // Called both when the flight is over and when the window hides, so either the wait or the
    // movement may still be due. Both are removed before the icons go, and calling it with nothing
    // under way does no harm.
    Timer::remove({this, &PreciousPanel::startFlight});
    Tweener::remove({this, &PreciousPanel::flyStep});
    itemList_.clear();
    // The icons are hidden before they go to the pool, just as `getNewItem` hides the ones it
    // takes until they have an item.
    for (const Ref<Grid>& slot : itemIcons_)
        if (slot) slot->node().SetActive(false);
    PoolManager::clear(TYPE_GRID, itemIcons_);
}

} // namespace jade
