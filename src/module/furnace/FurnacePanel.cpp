/*
 * Runs the furnace window: five tabs, each showing the worn piece of one slot, the piece the next
 * step gives, its price and the chain's tiers. tabClick is the centre: it stores the tab, resets
 * the shared nodes, reads the worn and next pieces from FurnaceChain and hands them to the draw
 * methods. Those read selectIndex_, and drawHeld also needs the consumeNum_ that drawNext leaves,
 * so the order of calls matters. The jade tab has a view of its own, with two extra lists that
 * cover the tiers.
 */
#include "module/furnace/FurnacePanel.h"

#include "component/Progress.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "module/common/TipDecPanel.h"
#include "module/shop/ShopEvents.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShortcutBuy.h"
#include "store/Attributes.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "utils/CoreTables.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {
namespace {

/// The most tiers that a chain of ten-star pieces has, which fill a square of two by two.
constexpr std::size_t shortChain = 4;

struct TabRow {
    int index;
    std::string_view toggle;
    std::string_view name;
    Area slot;
    std::string_view helpKey;
    int shopTab;
};

constexpr TabRow tabList[] = {
    {FurnacePanel::BLOOD, "Blood", "血符", AREA_BLOOD_CHIT, "xuefu", 0},
    {FurnacePanel::SHIELD, "Shield", "护盾", AREA_SHIELD, "hudun", 0},
    {FurnacePanel::GEM, "Gem", "宝石", AREA_GEM, "baoshi", ShopModel::SHOP_GEM},
    {FurnacePanel::SOUL_BEAD, "SoulBead", "魂珠", AREA_SOUL_BEAD, "hunzhu", ShopModel::SHOP_SOUL_BEAD},
    {FurnacePanel::JADE, "Jade", "玉佩", AREA_JADE, "yupei", 0},
};

// An unknown index falls back to the gem tab. The lookup by position holds only while that row
// stands at GEM - 1 in tabList.
const TabRow& rowOf(int index) {
    const auto found = std::ranges::find(tabList, index, &TabRow::index);
    return found != std::end(tabList) ? *found : tabList[FurnacePanel::GEM - 1];
}

constexpr Vec2 quickBuyPlace{337, -14};
constexpr auto buyEffectSheet = "UI/Effect/10034";
constexpr Color enough = Color::rgb(0xd9c78f), short_ = Color::rgb(0xff0000);

/// A rate with two decimals.
std::string twoDecimals(std::int64_t parts) {
    // The parts are per 10000: 1250 gives "12.50%".
    return fmt::format("{:.2f}%", static_cast<double>(parts) / 100);
}

/// Fills `prtxt1` to `prtxt5` of a list and hides the rest; gives the number of lines used.
std::size_t fillLines(Node& list, const ItemRow& item) {
    const std::vector<std::string> lines = FurnaceChain::attributeLines(item, &twoDecimals);
    // The list has five text nodes, so lines beyond the fifth are dropped. Unused nodes are
    // hidden, because the list may have held a longer piece before.
    for (std::size_t line = 1; line <= 5; ++line) {
        auto& text = list.find<Text>(fmt::format("prtxt{}", line));
        text.SetActive(line <= lines.size());
        if (line <= lines.size()) text.setText(lines[line - 1]);
    }
    return std::min<std::size_t>(lines.size(), 5);
}

void lightStars(Node& row, int count, int lit) {
    // Stars count from 1, so with 3 of 5 lit, stars 1 to 3 take the first picture and 4 and 5 the
    // second. A count of 0 lights none.
    for (int star = 1; star <= count; ++star)
        row.find<Image>(fmt::format("star{}", star))
            .setUrl(star <= lit ? "UI/Forging/imgStart" : "UI/Forging/imgStartLight", true);
}

/// 250 is "2.5%", 200 is "2%".
std::string shortPercent(std::int64_t deter) {
    return fmt::format("{}%", static_cast<double>(deter) / 100);
}

std::vector<FurnacePiece> jadeRows() {
    std::vector<FurnacePiece> rows;
    // Takes every jade row for the hero's class, without the full-stars test that the tier preview
    // applies.
    for (const auto& [id, row] : excel::Furnace)
        if (row->bodyId == AREA_JADE && FurnaceChain::forHero(*row)) rows.push_back({id, row});
    // The rows come out in chain order, whatever the order of the table.
    std::ranges::sort(rows, {}, [](const FurnacePiece& piece) { return piece.row->sequence; });
    return rows;
}

} // namespace

void DeterLevelItem::onInit(int lv, int deter) {
    lv_ = lv;
    find<Text>("txtLevel").setText(fmt::format("LV.{}", lv));
    find<Text>("txtPercentage").setText(fmt::format("{:.2f}%", static_cast<double>(deter) / 100));
}

void DeterLevelItem::isNowLevel(int lv) {
    // Compares with the level kept by onInit, so a row must be initialised before it is marked.
    // Both colours are set each time, which also unmarks the former level.
    const bool isNow = lv == lv_;
    find<Text>("txtLevel").setColor(isNow ? Color::rgb(0xe7cc99) : Color::rgb(0x927457));
    find<Text>("txtPercentage").setColor(isNow ? Color::rgb(0x53c732) : Color::rgb(0x927457));
}

void MeritsLinkItem::onInit(const RowPtr<MeritsLinkRow>& data) {
    // Kept for onLink, which needs the row's target when the click comes.
    data_ = data;
    find<Text>("txtLineName").setText(data->name);
    node().get<Button>().setClick(this, &MeritsLinkItem::onLink);
}

void MeritsLinkItem::onLink() {
    StrengthenManager::gotoFun(static_cast<StrengthenManager::OpenType>(data_->openType), data_->openData);
}

void FurnacePanel::onInit() {
    for (const TabRow& row : tabList) tabs_.add(row.index, find<Toggle>(row.toggle));
    find<Button>("Close").setClick(this, [this] {
        EventManager::Notify(events::ShortcutHide);
        hide();
    });
    find<Button>("commonView/Help").setClick(this, &FurnacePanel::onHelpClick);
    find<Button>("jadeView/Help").setClick(this, &FurnacePanel::onHelpClick);
    find<Button>("Upgrade").setClick(this, &FurnacePanel::onUpgradeClick);
    find<Button>("Buy").setClick(this, &FurnacePanel::onBuyClick);
    find<Button>("jadeView/switchBtn").setClick(this, [this] { showMerits(!meritsShown_); });
    // The node's own visibility is the state here, so no flag can fall out of step with it.
    find<Button>("jadeView/deterLevelBody/levelBtn").setClick(this, [this] {
        showDeterLevels(!find<Node>("jadeView/deterLevelView").GetActive());
    });
    find<Button>("jadeView/deterLevelView/Close").setClick(this, [this] { showDeterLevels(false); });
    find<Node>("maxLevel").SetActive(false);

    Node& content = find<Node>("MeritsScroll/Viewport/Content");
    // The links do not depend on the tab or the hero, so they are made once here and later only
    // shown or hidden as a whole.
    for (const auto& [key, row] : excel::MeritsLink) {
        MeritsLinkItem& item = *merits_.emplace_back(MeritsLinkItem::create());
        content.addChild(item);
        item.onInit(row);
    }
}

void FurnacePanel::onShow() {
    tabs_.select(GEM);
}

void FurnacePanel::onHide() {
    // buyEffect_ is emptied as the sprite goes back to the pool, so the next startBuyEffect takes
    // a new one instead of using a sprite that may serve elsewhere by then.
    if (const Ref<UISprite> effect = std::exchange(buyEffect_, {}))
        PoolManager::push(TYPE_UI_SPRITE, *effect);
    // Undoes whatever visibility the last tab or the quick purchase left on the button.
    find<Node>("Buy").SetActive(true);
    EventManager::Notify(events::ShortcutHide);
    previews_.clear();
    bigSlot_.release();
}

void FurnacePanel::tabClick(int index) {
    const TabRow& tab = rowOf(index);
    // Comes before the helpers below, which read selectIndex_ and not the argument. It takes the
    // row's index, so an unknown one is stored as the gem tab.
    selectIndex_ = tab.index;
    // drawCurrent returns early on the jade tab without touching this node, so it is hidden for
    // every tab first.
    find<Node>("commStarView").SetActive(false);

    ShopModel::setShortcutData({tab.shopTab, quickBuyPlace});
    EventManager::Notify(events::ShortcutHide);
    // A shopTab of 0 means the tab has no quick purchase, so the button goes away.
    find<Node>("Buy").SetActive(tab.shopTab != 0);
    if (tab.shopTab != 0) startBuyEffect();

    // Must run before the draw methods: it hides the arrows and the end-of-chain sign and writes
    // default labels, which drawNext then replaces where it has something to show.
    recoveryConsume(tab.index);
    find<Text>("txtPreview").setText(fmt::format("{}预览", tab.name));
    find<Text>("Upgrade/txtUpgrade").setText(fmt::format("{}升级", tab.name));

    const auto worn = FurnaceChain::current(tab.slot);
    const auto next = FurnaceChain::next(tab.slot);
    fillPreview(worn);
    drawCurrent(worn, next);
    drawNext(next);

    // The large icon shows the goal of the next step. At the chain's end it shows the worn piece,
    // and with neither the slot is emptied.
    const auto& shown = next ? next : worn;
    if (shown) {
        bigSlot_.in(find<Node>("gridContainer")).onInit({.id = shown->id, .cnt = 0});
    } else {
        bigSlot_.release();
    }
}

void FurnacePanel::recoveryConsume(int index) {
    const bool isJade = index == JADE;
    find<Node>("commonView").SetActive(!isJade);
    find<Node>("jadeView").SetActive(isJade);
    find<Node>("intensifyBg").SetActive(!isJade);
    find<Node>("intensifyBg2").SetActive(isJade);
    find<Node>("MeritsScroll").SetActive(false);
    // Also closes the merits list on a refresh of the same tab, since updateVeiw passes through
    // here.
    showMerits(false);
    showDeterLevels(false);
    find<Text>("commonView/txt9").setText("0");
    find<Text>("commonView/txt5").setText("0");
    find<Node>("maxLevel").SetActive(false);
    for (int arrow = 1; arrow <= 5; ++arrow)
        find<Node>(fmt::format("promoteArrowsList/promoteArrows{}", arrow)).SetActive(false);
    // The labels below belong to commonView, which is hidden for jade.
    if (isJade) return;
    // These name the tab's fragments and stand only until drawNext finds the real material.
    const std::string_view name = rowOf(index).name;
    find<Text>("commonView/txtConsume").setText(fmt::format("消耗{}碎片：", name));
    find<Text>("commonView/txtChip").setText(fmt::format("拥有{}碎片：", name));
}

void FurnacePanel::fillPreview(const std::optional<FurnacePiece>& worn) {
    std::vector<FurnacePiece> tiers = FurnaceChain::tiers(rowOf(selectIndex_).slot);
    // The worn tier first, then the tiers still ahead, then those passed.
    const auto sortState = [&worn](const FurnacePiece& tier) {
        // With tier 3 of 5 worn, the order becomes 3, 4, 5, 1, 2. With nothing worn, every tier
        // counts as ahead and the order is simply 1 to 5.
        if (!worn || tier.row->type > worn->row->type) return 1;
        return tier.row->type == worn->row->type ? 0 : 2;
    };
    std::ranges::stable_sort(tiers, [&](const FurnacePiece& a, const FurnacePiece& b) {
        return std::pair(sortState(a), a.row->type) < std::pair(sortState(b), b.row->type);
    });
    Node& content = find<Node>("PreviewScroll/Viewport/Content");
    // A short chain stands as a square in the middle of the panel, a long one in rows of three.
    content.get<GridLayoutGroup>().columns = tiers.size() <= shortChain ? 2 : 3;
    content.invalidateLayout();
    // The cells must be resized to the number of tiers before the loop reaches them by index.
    previews_.resize(content, tiers.size());
    for (std::size_t index = 0; index < tiers.size(); ++index) previews_.at(index).onInit(tiers[index]);
    // The worn tier comes first, so the top is where the hero's own place can be seen.
    find<ScrollView>("PreviewScroll").scrollToTop();
}

void FurnacePanel::drawCurrent(const std::optional<FurnacePiece>& worn,
                               const std::optional<FurnacePiece>& next) {
    const bool isJade = selectIndex_ == JADE;
    // Stays null both when nothing is worn and when the catalogue has no such piece; the tests
    // below treat the two alike.
    const auto item = worn ? BagManager::getItemDataById(worn->id) : nullptr;
    find<Node>("nowPropertyList").SetActive(item != nullptr);
    find<Node>("txtNoProperty").SetActive(item == nullptr);
    if (item) fillLines(find<Node>("nowPropertyList"), *item);
    // Kept for showDeterLevels, which marks this level when the list is opened later. It is 0 when
    // nothing is worn.
    nowDeterLevel_ = item ? worn->row->deterLevel : 0;
    if (isJade) {
        find<Text>("jadeView/deterLevelBody/txtDeterLevel").setText(fmt::format("lv.{}", nowDeterLevel_));
        find<Text>("jadeView/deterLevelBody/txtDescribe")
            .setText(fmt::format("对玉佩等级低于自身的玩家造成<color=#00ff00>{}</color>威慑伤害",
                                 shortPercent(item ? item->deter : 0)));
        lightStars(find<Node>("jadeView/starView"), 5, item ? item->initStars : 0);
        return;
    }
    // With nothing worn, the next piece decides how many stars to draw, and all of them stay
    // unlit.
    const auto starred = item ? item : next ? BagManager::getItemDataById(next->id) : nullptr;
    find<Node>("commStarView").SetActive(starred != nullptr);
    if (!starred) return;
    // There are two star rows in the template: ten stars use one, and any other maximum is drawn
    // as five.
    const bool isTen = starred->maxStars == 10;
    Node& row = find<Node>(isTen ? "commStarView/tenStarView" : "commStarView/fiveStarView");
    find<Node>("commStarView/tenStarView").SetActive(isTen);
    find<Node>("commStarView/fiveStarView").SetActive(!isTen);
    lightStars(row, isTen ? 10 : 5, item ? item->initStars : 0);
}

void FurnacePanel::drawNext(const std::optional<FurnacePiece>& next) {
    const auto item = next ? BagManager::getItemDataById(next->id) : nullptr;
    find<Node>("nextPropertyList").SetActive(item != nullptr);
    // Goes by the chain and not by the catalogue: a next piece without a catalogue row loses its
    // attribute list but is not shown as the chain's end.
    find<Node>("maxLevel").SetActive(!next);
    find<Node>("jadeView/slider").SetActive(next.has_value());
    // Cleared first, so that at the chain's end the price of an earlier piece or tab does not
    // remain.
    consumeNum_ = 0;
    if (item) {
        const std::size_t used = fillLines(find<Node>("nextPropertyList"), *item);
        // One arrow for each attribute line in use. The arrows are only switched on here;
        // recoveryConsume has switched them all off.
        for (std::size_t arrow = 1; arrow <= used; ++arrow)
            find<Node>(fmt::format("promoteArrowsList/promoteArrows{}", arrow)).SetActive(true);
    }
    if (next) {
        // The material's own name replaces the default labels, and the price is taken along with
        // it.
        if (const auto material = BagManager::getItemDataById(next->row->consume_id)) {
            find<Text>("commonView/txtConsume").setText(fmt::format("消耗{}:", material->name));
            find<Text>("commonView/txtChip").setText(fmt::format("拥有{}:", material->name));
            consumeNum_ = next->row->consume_num;
        }
    }
    // Comes last because it compares the held amount with the consumeNum_ set above.
    drawHeld();
}

void FurnacePanel::drawHeld() {
    const std::int64_t held = FurnaceChain::held(rowOf(selectIndex_).slot);
    // Having exactly the price is enough: 50 held for a price of 50 passes. A price of 0 does too.
    const bool isEnough = consumeNum_ <= held;
    if (selectIndex_ == JADE) {
        auto& value = find<Text>("jadeView/slider/txtSliderValue");
        showProgress(find<Image>("jadeView/slider/sliderValue"), value, held, consumeNum_, 1);
        value.setColor(isEnough ? Color::rgb(0xffffff) : short_);
    }
    // These texts lie in commonView, so on the jade tab they are written but not seen.
    auto& cost = find<Text>("commonView/txt9");
    auto& have = find<Text>("commonView/txt5");
    cost.setText(consumeNum_);
    have.setText(held);
    cost.setColor(isEnough ? enough : short_);
    have.setColor(isEnough ? enough : short_);
}

void FurnacePanel::updateVeiw() {
    // Redraws by clicking the present tab again, which also closes the merits and deterrence lists
    // and scrolls the tiers to the top. Does nothing while the window is hidden.
    if (FurnacePanel* window = ifShown()) window->tabClick(window->selectIndex_);
}

void FurnacePanel::updateHaveNum() {
    // Lighter than updateVeiw: only the amounts and their colours change, so open lists and the
    // scroll position stay as they are.
    if (FurnacePanel* window = ifShown()) window->drawHeld();
}

void FurnacePanel::onUpgradeClick() {
    // Sends only the slot, not the piece or the price. The window is not redrawn here; that is
    // left to updateVeiw.
    Msg::furnaceFurnaceForge(rowOf(selectIndex_).slot);
}

void FurnacePanel::onHelpClick() {
    const TabRow& tab = rowOf(selectIndex_);
    const auto help = excel::Lang2.findOrLog(std::string(tab.helpKey));
    if (!help) return;
    // Each view has its own help button, and the tip is anchored to the one that is visible on
    // this tab.
    const Node& anchor = find<Node>(tab.index == JADE ? "jadeView/Help" : "commonView/Help");
    TipDecPanel::instance().viewDec(300, help->val, anchor);
}

void FurnacePanel::onBuyClick() {
    // Uses the same shop tab and place that tabClick gave to ShopModel, so the two must be changed
    // together. showBuyButton is handed over as the callback that brings the button back.
    ShortcutBuy::toggle(rowOf(selectIndex_).shopTab, quickBuyPlace, find<Node>("Buy"),
                        {this, &FurnacePanel::showBuyButton});
}

void FurnacePanel::showBuyButton() {
    find<Node>("Buy").SetActive(true);
    startBuyEffect();
}

void FurnacePanel::startBuyEffect() {
    // One sprite serves all tabs: while it is held, the sheet is loaded into it again instead of a
    // second sprite being laid over the button.
    if (buyEffect_) {
        buyEffect_->load(buyEffectSheet);
    } else {
        buyEffect_ = UISprite::playOn(find<Node>("Buy"), buyEffectSheet);
    }
}

void FurnacePanel::showMerits(bool isShown) {
    // The flag, the two lists and both captions change together, so that the switch button's next
    // click goes the other way.
    meritsShown_ = isShown;
    find<Node>("MeritsScroll").SetActive(isShown);
    find<Node>("PreviewScroll").SetActive(!isShown);
    find<Text>("jadeView/switchBtn/Text").setText(isShown ? "返回列表" : "获得战功");
    // Going back restores the caption that tabClick wrote, with the name taken from selectIndex_.
    find<Text>("txtPreview")
        .setText(isShown ? std::string("获得方式") : fmt::format("{}预览", rowOf(selectIndex_).name));
}

void FurnacePanel::showDeterLevels(bool isShown) {
    find<Node>("jadeView/deterLevelView").SetActive(isShown);
    // The deterrence list lies over the tiers, whose scroll bar's lane reaches past its frame, which keeps
    // clear of the panel's corner brackets: that bar fades meanwhile.
    find<CanvasGroup>("PreviewScroll/Scrollbar").alpha = isShown ? 0.0f : 1.0f;
    if (!isShown) return;
    // The rows are built when the list is first opened and then kept, so later openings only move
    // the mark.
    if (deterLevels_.empty()) {
        Node& content = find<Node>("jadeView/deterLevelView/DeterLeveScroll/Viewport/Content");
        for (const FurnacePiece& jade : jadeRows()) {
            // A jade without a catalogue row still gets a line, with a rate of 0.00%.
            const auto item = BagManager::getItemDataById(jade.id);
            DeterLevelItem& row = *deterLevels_.emplace_back(DeterLevelItem::create());
            content.addChild(row);
            row.onInit(jade.row->deterLevel, item ? item->deter : 0);
        }
    }
    // Done at each opening, because the worn jade may have changed since the rows were built.
    for (const Ref<DeterLevelItem>& row : deterLevels_) row->isNowLevel(nowDeterLevel_);
}

} // namespace jade
