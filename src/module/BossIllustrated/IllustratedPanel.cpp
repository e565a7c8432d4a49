/*
 * Draws the handbook window and its cells. Choosing a tab only sends a request; the reply lands in
 * the model, and three events then redraw the totals, the cells and the bonus lines from there. A
 * cell's level-up request also notes the cell's position, by which the success effect finds it
 * later. Building the window adds its listeners, and closing or hiding it removes them and starts
 * a short timer that asks for its destruction.
 */
#include "module/BossIllustrated/IllustratedPanel.h"

#include "common/CreatureTables.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "manager/AtlasTables.h"
#include "module/BossIllustrated/IllustratedMsg.h"
#include "module/bag/Tips/ItemPanel.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "utils/CoreTables.h"
#include "utils/Timer.h"

#include <algorithm>

namespace jade {
namespace {

constexpr Color reached = Color::rgb(0x00ff00);
constexpr Color notReached{0.47f, 0.47f, 0.47f, 1};
// From this count on the bonus list scrolls: 6 lines scroll, 5 do not.
constexpr std::size_t linesWithoutScroll = 6;
constexpr auto successEffect = "UI/Effect/10068";
constexpr double destroyDelay = 0.01;

/// A rate in parts per 10000 as a whole percentage, cut toward zero: 250 is "2%".
std::string wholePercent(std::int64_t parts) {
    return fmt::format("{}%", parts / 100);
}

std::string range(std::int64_t low, std::int64_t high) {
    return fmt::format("{}-{}", low, high);
}

// The effect's length comes from the entry under key 0 of its row. Without the row or that entry
// it is half a second. The row is tested first in the return, so the empty iterator is never
// compared.
double effectSeconds() {
    const auto row = excel::ActionTime.find(successEffect);
    const auto action = row ? row->seconds.find(0) : decltype(row->seconds)::const_iterator{};
    return row && action != row->seconds.end() ? action->second : 0.5;
}

} // namespace

void IllustratedItem::Awake() {
    find<Button>("icon").setClick(this, &IllustratedItem::onGotoCoordinate);
    find<Button>("btnAction").setClick(this, &IllustratedItem::onGotoMap);
    find<Button>("material").setClick(this, &IllustratedItem::showTips);
}

void IllustratedItem::updateInfo(const IllustratedModel::Entry& entry, int index) {
    const HandbookRow& row = *entry.row;
    tujianId_ = entry.tujianId;
    state_ = entry.state;
    index_ = index;
    find<Text>("txtName").setText(row.name);
    const auto boss = excel::Monster.findOrLog(row.bossid);
    auto& head = find<Image>("icon/head");
    head.setUrl(boss ? fmt::format("UI/Icon/monsterIcon/{}", boss->head) : std::string());
    // Only an entry that waits for activation has a grey head; one in CHALLENGE keeps its colours.
    head.grey = state_ == IllustratedModel::ACTIVATE;

    find<Node>("notActive").SetActive(row.stage == 0);
    find<Node>("stageGroup").SetActive(row.stage > 0);
    if (row.stage > 0) find<Text>("stageGroup/txtStage").setText(fmt::format("{}阶", row.stage));
    // At stage 2 with 3 stars, stars 1 to 3 take the picture of stage 2, while 4 and 5 take the
    // common one and turn grey.
    for (int star = 1; star <= 5; ++star) {
        auto& image = find<Image>(fmt::format("stageGroup/star{}", star));
        const bool isLit = star <= row.star;
        image.setUrl(isLit ? fmt::format("UI/bosstujian/{}", row.stage) : std::string("UI/Common/imgStar2"),
                     true);
        image.grey = !isLit;
    }

    // An attribute without a row in the table is shown by its raw key.
    const auto name = excel::AttrDefine.find(row.attName);
    find<Text>("txtAttr").setText(row.nextId.empty()
                                      ? std::string("已满级")
                                      : fmt::format("{} {} <color=#{}>→</color> <color=#{}>{}</color>",
                                                    name ? name->text : row.attName, row.value(),
                                                    row.symbolColor, row.attrColor, row.nextAttr));

    // The last level can show itself in two ways: an empty list, or a bare 0 that was read as a
    // cost without an item id.
    const bool isLast = row.consumeid.empty() || row.consumeid.front().itemId.empty();
    if (isLast) {
        find<Node>("material").SetActive(false);
        find<Node>("btnAction").SetActive(false);
        showRed(false);
        return;
    }
    const HandbookCost& cost = row.consumeid.front();
    materialId_ = cost.itemId;
    const std::int64_t held = BagManager::getPropExistTotal(cost.itemId);
    enough_ = cost.cnt <= held;
    const auto material = BagManager::getItemDataById(cost.itemId);
    find<Text>("material/txtMaterial")
        .setText(fmt::format("{}（<color=#{}>{}</color>/{}）", material ? material->name : cost.itemId,
                             enough_ ? "01F439" : "FF1803", held, cost.cnt));
    // An entry still in CHALLENGE hides its material, and the count held plays no part in its
    // caption or dot.
    find<Node>("material").SetActive(state_ > IllustratedModel::CHALLENGE);

    find<Node>("btnAction").SetActive(true);
    // In UPGRADE with 3 held of 5 needed, the caption is that of OBTAIN and no dot shows. With 5
    // held, the caption is that of UPGRADE and the dot appears.
    const bool isShort = state_ > IllustratedModel::CHALLENGE && !enough_;
    find<Text>("btnAction/Text")
        .setText(IllustratedModel::getType(isShort ? IllustratedModel::OBTAIN : state_));
    showRed(state_ == IllustratedModel::CHALLENGE || enough_);
}

void IllustratedItem::reset() {
    state_ = IllustratedModel::ACTIVATE;
    enough_ = false;
    index_ = 0;
}

void IllustratedItem::onGotoCoordinate() {
    IllustratedMsg::C_bosstujianToMap(tujianId_);
}

void IllustratedItem::onGotoMap() {
    // The same condition chose the OBTAIN caption in updateInfo; change both together, or the
    // button will do something other than it says.
    if (state_ > IllustratedModel::CHALLENGE && !enough_) return IllustratedMsg::C_bosstujianToMap(tujianId_);
    // Noted for IllustratedPanel::playEffect, which has no other way to tell which cell was
    // clicked.
    IllustratedModel::setClickTab(index_);
    IllustratedMsg::C_bosstujianUp(tujianId_);
}

void IllustratedItem::showTips() {
    if (!materialId_.empty()) ItemPanel::open({.itemData = makeItem({.id = materialId_, .cnt = 1})});
}

// The dot is created the first time it has to be shown, and from then on only switched on and off.
// A cell that never needs one never loads the prefab.
void IllustratedItem::showRed(bool isShown) {
    if (!red_ && !isShown) return;
    if (!red_) {
        Node& dot = Templates::instance().instantiate("UI/Prefab/Common/ModuleRemind");
        dot.setName("red");
        find<Node>("btnAction").addChild(dot);
        dot.setAnchors({1, 1}, {1, 1});
        dot.setAnchoredPosition({-8, -8});
        red_ = dot;
    }
    red_->SetActive(isShown);
}

void IllustratedItem::playEffect() {
    UISprite& sprite = UISprite::playOn(node(), successEffect, effectSeconds(), true);
    sprite.node().setScale(1.2f, 1.2f);
}

void IllustratedPanel::onInit() {
    find<Button>("Close").setClick(this, &IllustratedPanel::onClose);
    tabRows_ = RowList(find<Node>("tabs/tab"));
    lines_ = RowList(find<Node>("fetterList/Viewport/Content/line"));
}

void IllustratedPanel::onShow() {
    if (!isBuilt_) build();
}

void IllustratedPanel::build() {
    isBuilt_ = true;
    isClosing_ = false;
    // The table's key becomes the tab's key, and so the series number that the request carries.
    for (const auto& [key, row] : excel::uiShowNum) {
        Node& tab = tabRows_.add();
        tab.find<Text>("Label").setText(row->name);
        tabs_.add(key, tab.get<Toggle>());
    }
    const auto& bonuses = IllustratedModel::getAttrTab(PlayerManager::player().job);
    for (const auto& [key, row] : bonuses) {
        auto& line = lines_.add().get<Text>();
        line.setText(row->name);
        // Lines start as not reached; updateFetterList colours them once the data is there.
        line.setColor(notReached);
    }
    const bool scrolls = lines_.size() >= linesWithoutScroll;
    find<ScrollView>("fetterList").scrolls[Vertical] = scrolls;
    find<ScrollView>("fetterList").scrollToTop();
    find<CanvasGroup>("fetterList/Scrollbar").alpha = scrolls ? 1.0f : 0.0f;

    // The listeners are in place before a series is selected below, so that the first reply finds
    // them.
    EventManager::AddModuleListener(events::updateTotalAttr, {this, &IllustratedPanel::updateTotalAttr});
    EventManager::AddModuleListener(events::updateItem, {this, &IllustratedPanel::updateItem});
    EventManager::AddModuleListener(events::updateFetterList, {this, &IllustratedPanel::updateFetterList});
    EventManager::AddModuleListener(events::playIllustratedEffect, {this, &IllustratedPanel::playEffect});
    // Returns in the first pass: only the first series of the table is selected, and none if the
    // table is empty.
    for (const auto& [key, row] : excel::uiShowNum) return tabs_.select(key);
}

void IllustratedPanel::tabHandler(int tab) {
    // Choosing the series already shown sends nothing. closeDown sets the index back to 0, which
    // lets the same series be requested again.
    if (tab == index_) return;
    index_ = tab;
    // The entries keep what they show until the reply.
    IllustratedMsg::C_BosstujianInfo(tab);
}

void IllustratedPanel::compelOpen(int tab) {
    // Sets the index before the tab bar moves, so a call back from the bar for the same tab ends
    // at the check in tabHandler and the request goes out once.
    tabHandler(tab);
    tabs_.select(tab);
}

void IllustratedPanel::updateTotalAttr() {
    const AttrBlock& total = IllustratedModel::data().totalAttr;
    const auto attack = IllustratedModel::getAtkType(PlayerManager::player().job);
    find<Text>("totalAttr/txtHp").setText(total.maxHp);
    find<Text>("totalAttr/txtAtkLabel").setText(attack.label);
    // The class decides which two fields are read through the member pointers: for a warrior,
    // wugongMin and wugongMax.
    find<Text>("totalAttr/txtAtk").setText(range(total.*attack.low, total.*attack.high));
    find<Text>("totalAttr/txtWufang").setText(range(total.wufangMin, total.wufangMax));
    find<Text>("totalAttr/txtMofang").setText(range(total.mofangMin, total.mofangMax));
    find<Text>("totalAttr/txtWumian").setText(wholePercent(total.wumian));
    find<Text>("totalAttr/txtMomian").setText(wholePercent(total.momian));
    find<Text>("totalAttr/txtBaomian").setText(wholePercent(total.baomian));
    find<Text>("totalAttr/txtPkAvoid").setText(wholePercent(total.pkAvoid));
    // A plain number, unlike the rates above, which are divided by 100.
    find<Text>("totalAttr/txtBaokang").setText(total.baokang);
}

void IllustratedPanel::updateItem() {
    const std::vector<IllustratedModel::Entry> entries = IllustratedModel::entries();
    cells_.show(find<Node>("itemList"), entries.size());
    shownCells_ = entries.size();
    for (std::size_t index = 0; index < entries.size(); ++index)
        cells_.at(index).updateInfo(entries[index], static_cast<int>(index) + 1);
}

void IllustratedPanel::updateFetterList() {
    const std::vector<std::int64_t>& reachedIds = IllustratedModel::data().attrIdList;
    if (!reachedIds.empty()) {
        for (std::size_t line = 0; line < lines_.size(); ++line) {
            // Ids count from 1 and lines from 0: id 3 lights the line at index 2. This holds only
            // while the keys of the bonus table run 1, 2, 3 in the order in which build added the
            // lines.
            const bool isReached =
                std::ranges::find(reachedIds, static_cast<std::int64_t>(line) + 1) != reachedIds.end();
            lines_.at(line).get<Text>().setColor(isReached ? reached : notReached);
        }
    }
    // Only the first data after opening sets the baseline here. Later replies leave it alone, so
    // that playEffect can still see the difference.
    if (std::exchange(isFirst_, false)) baseline_ = reachedIds;
}

// Tells a new set bonus from a plain level-up by the number of bonuses: with 2 in the baseline and
// 3 in the model, all shown cells play. The model must therefore hold the new data before this
// event comes.
void IllustratedPanel::playEffect() {
    const std::vector<std::int64_t>& reachedIds = IllustratedModel::data().attrIdList;
    if (!isFirst_ && reachedIds.size() != baseline_.size()) {
        // A new set bonus: the whole series lights up.
        for (std::size_t index = 0; index < shownCells_; ++index) cells_.at(index).playEffect();
        // Moved up to the new list, so the next level-up without a bonus lights just the clicked
        // cell.
        baseline_ = reachedIds;
        return;
    }
    const int position = IllustratedModel::clickTab();
    // Bounded by the cells now shown, since the list may have become shorter after the click.
    if (position > 0 && static_cast<std::size_t>(position) <= shownCells_)
        cells_.at(static_cast<std::size_t>(position) - 1).playEffect();
}

void IllustratedPanel::onHide() {
    closeDown();
}

void IllustratedPanel::onClose() {
    for (std::size_t index = 0; index < shownCells_; ++index) cells_.at(index).reset();
    // closeDown does not hide the window, so destroyLater would find it active and keep it without
    // this flag.
    isClosing_ = true;
    closeDown();
}

void IllustratedPanel::closeDown() {
    EventManager::RemoveModuleListener(events::updateTotalAttr, {this, &IllustratedPanel::updateTotalAttr});
    EventManager::RemoveModuleListener(events::updateItem, {this, &IllustratedPanel::updateItem});
    EventManager::RemoveModuleListener(events::updateFetterList, {this, &IllustratedPanel::updateFetterList});
    EventManager::RemoveModuleListener(events::playIllustratedEffect, {this, &IllustratedPanel::playEffect});
    baseline_.clear();
    index_ = 0;
    isFirst_ = true;
    // Closing and then hiding both lead here; removing the earlier timer leaves a single one
    // pending. The delay also lets the click handler return before the window goes away.
    Timer::remove(this, &IllustratedPanel::destroyLater);
    Timer::once({this, &IllustratedPanel::destroyLater}, destroyDelay);
}

void IllustratedPanel::destroyLater() {
    // Shown again in the meantime, it stays.
    if (isClosing_ || !GetActive()) EventManager::Notify(events::closeIllustratedPanel);
}

} // namespace jade
