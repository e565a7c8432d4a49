/*
 * Draws the calendar from the server's last answers and the activity tables. setActInfo and
 * setTakenList only store what they are given; redraw puts it on screen, and is called by onShow
 * and selectPage. It settles the page, switches between the two lists, has drawList fill cells in
 * the order that activityOrder::listOf returns, and places the chests on the tabs that have them.
 * Presses in the cells come back through onCell and onDetail.
 */
#include "module/dailyActivity/DailyActivityPanel.h"

#include "component/Grid.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/dailyActivity/DailyActivityItem.h"
#include "module/dailyActivity/DailyActivityTipPanel.h"
#include "module/shobak/ShobakPanel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

constexpr int pageCount = 4;
constexpr double chestEffectSeconds = 1;
constexpr float barHalfWidth = 436;

constexpr auto siegeKey = "hcz";
constexpr std::string_view bossPageKeys[] = {"ywiboss", "grboss"};

int heroLevel() {
    return PlayerManager::player().level;
}

/// Where `points` stand along the bar, from its centre: the bar fills in proportion and is full at
/// `maxPoint`.
float barX(std::int64_t points) {
    // With 200 as the full bar, 50 points fill 0.25 and give -436 + 872 * 0.25 = -218; 100 points
    // give 0, the centre; 250 are held at the right end, 436.
    const double filled = std::min(1.0, static_cast<double>(points) / DailyActivityPanel::maxPoint);
    return static_cast<float>(-barHalfWidth + 2 * barHalfWidth * filled);
}

// Counts the table's rows of a tab whatever the server has reported, to size a set of cells before
// its list is known.
std::size_t rowsOf(ActivityTab tab) {
    return static_cast<std::size_t>(std::ranges::count_if(
        excel::ActivityMgr, [tab](const auto& entry) { return entry.row->atype == tab; }));
}

// Decides more than the chests: these two tabs also use the first list and its cells, the other
// two the second.
bool hasChests(ActivityTab tab) {
    return tab == ActivityTab::Daily || tab == ActivityTab::Limited;
}

} // namespace

void DailyActivityPanel::setActInfo(const server::activityMgrActInfo& reply) {
    // Replaced, not merged, because the limited tab lists exactly the entries of the latest reply.
    // The states below outlive a reply that leaves their activity out.
    actList_ = reply.actList;
    for (const server::ActivityActInfo& entry : reply.actList)
        actDictionary_.insert_or_assign(entry.actId, entry);
    takenList_ = reply.takenList;
    activePoint_ = reply.activePoint;
}

void DailyActivityPanel::setTakenList(const std::vector<server::ActiveChest>& takenList) {
    takenList_ = takenList;
}

void DailyActivityPanel::onInit() {
    find<Button>("Close").setClick(this, &DailyActivityPanel::hide);
    // The button numbers are the values of ActivityTab, which redraw relies on when it casts
    // `page`.
    for (int tab = 1; tab <= pageCount; ++tab)
        find<Button>(fmt::format("page_{}", tab)).setClick(this, &DailyActivityPanel::selectPage, tab);
    // The daily and the limited tabs share one set of cells, made now for the longer of the two.
    cells_.show(find<ScrollView>("listArea/list").content(),
                std::max(rowsOf(ActivityTab::Daily), rowsOf(ActivityTab::Limited)));
    // The table's key names the box, so row 1 needs a node "box/box_1". The effect is attached
    // once here; drawChests only shows or hides the node that holds it.
    for (const auto& [k, chest] : excel::ActiveReward) {
        Node& box = find<Node>(fmt::format("box/box_{}", k));
        UISprite& effect = UISprite::create();
        box.find<Node>("effect").addChild(effect);
        effect.load("UI/Effect/10039", chestEffectSeconds);
    }
}

void DailyActivityPanel::onShow() {
    redraw();
}

void DailyActivityPanel::onHide() {
    activityId.clear();
}

void DailyActivityPanel::selectPage(int tab) {
    page = tab;
    redraw();
}

void DailyActivityPanel::redraw() {
    // `page` is public and may hold anything. It must be within 1 to 4 before it is cast to a tab
    // below.
    page = std::clamp(page, 1, pageCount);
    for (int tab = 1; tab <= pageCount; ++tab) {
        Node& button = find<Node>(fmt::format("page_{}", tab));
        const bool isShown = tab == page;
        button.get<Image>().setUrl(
            isShown ? "UI/Common/equipShiftMask_toggle" : "UI/Common/equipShiftBg_toggle", true);
        button.find<Text>("Text").setColor(Color::rgb(isShown ? 0xCBAA5F : 0x53452D));
    }
    const auto tab = static_cast<ActivityTab>(page);
    find<Node>("listArea/list").SetActive(hasChests(tab));
    find<Node>("listArea/list2").SetActive(!hasChests(tab));
    find<Node>("box").SetActive(hasChests(tab));
    drawList(tab);
    if (hasChests(tab)) drawChests();
}

void DailyActivityPanel::drawList(ActivityTab tab) {
    // Read once, so that the sorting and the cells' locks go by the same level.
    const int level = heroLevel();
    const std::vector<ListedActivity> list = activityOrder::listOf(tab, actList_, actDictionary_, level);
    if (hasChests(tab)) {
        Node& content = find<ScrollView>("listArea/list").content();
        cells_.show(content, 0);
        cells_.show(content, list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A daily row comes from the table, so the server may have said nothing of it, and the
            // cell then gets null. A limited row comes from a reply whose states setActInfo has
            // stored.
            const auto state = actDictionary_.find(list[i].key);
            cells_.at(i).onInit(list[i], state == actDictionary_.end() ? nullptr : &state->second, level);
        }
        find<ScrollView>("listArea/list").scrollToTop();
        return;
    }
    // The senior and online tabs share a second set, made when either is first shown.
    Node& content = find<ScrollView>("listArea/list2").content();
    if (seniorCount_ == 0) seniorCount_ = std::max(rowsOf(ActivityTab::Senior), rowsOf(ActivityTab::Online));
    seniorCells_.show(content, seniorCount_);
    seniorCells_.show(content, list.size());
    for (std::size_t i = 0; i < list.size(); ++i) seniorCells_.at(i).onInit(list[i]);
    find<ScrollView>("listArea/list2").scrollToTop();
}

void DailyActivityPanel::drawChests() {
    for (const auto& [k, chest] : excel::ActiveReward) {
        Node& box = find<Node>(fmt::format("box/box_{}", k));
        // Only x is set and the height stays as it was. A chest of 50 points stands at -218, just
        // where the pointer stands once the player has 50.
        box.setAnchoredPosition({barX(chest->active), box.anchoredPosition().y});
        const bool isReached = activePoint_ >= chest->active;
        // The server knows a chest by its key in the table, the same number that onChest sends.
        const bool isTaken = std::ranges::any_of(
            takenList_, [k](const server::ActiveChest& taken) { return static_cast<int>(taken.index) == k; });
        Grid& slot = box.find<Grid>("item");
        slot.onInit({.id = chest->itemId, .cnt = chest->cnt});
        // Of the three cases only this one takes a press: below the points neither mark shows,
        // reached and untaken shows the effect, reached and taken shows the taken mark.
        if (isReached && !isTaken) slot.click = {this, &DailyActivityPanel::onChest, k};
        box.find<Text>("active").setText(fmt::format("{}活跃", chest->active));
        box.find<Node>("taken").SetActive(isReached && isTaken);
        box.find<Node>("effect").SetActive(isReached && !isTaken);
    }
    // The same capped share as in barX, so the fill and the pointer agree: 150 points fill 0.75
    // and put the pointer at 218.
    find<Image>("box/progress/Fill")
        .setFillAmount(std::min(1.0, static_cast<double>(activePoint_) / maxPoint));
    Node& pointer = find<Node>("box/progress/pointer");
    pointer.setAnchoredPosition({barX(activePoint_), pointer.anchoredPosition().y});
    // The number is not capped: 250 points read as 250 with the pointer at the end of the bar.
    pointer.find<Text>("Text").setText(activePoint_);
}

// Only asks. The chest is drawn as taken after a new taken list has been stored and the window
// redrawn.
void DailyActivityPanel::onChest(int index, Grid&) {
    Msg::activityMgrTakeActiveReward(index);
}

void DailyActivityPanel::onCell(const std::string& key) {
    const auto row = excel::ActivityMgr.findOrLog(key);
    if (!row) return;
    activityId = key;
    // Goes by the tab on show, not by the row's type. It comes first, so the tests by key below
    // concern the other three tabs only.
    if (static_cast<ActivityTab>(page) == ActivityTab::Online) return Msg::bossEnterMap(row->mapId);
    if (key == siegeKey) {
        ShobakPanel::instance().show();
        return hide();
    }
    // These open what their `openData` describes, and a press does nothing when the row has none.
    // Whatever is left after this test flies to its NPC.
    if (std::ranges::find(bossPageKeys, key) != std::end(bossPageKeys)) {
        if (row->openData) StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, *row->openData);
        return;
    }
    Msg::sceneFlyToNpc(row->npcMap, row->npcId);
}

void DailyActivityPanel::onDetail(const std::string& key) {
    DailyActivityTipPanel::open(key);
}

} // namespace jade
