/*
 * Shows the player's bag and the guild store as two grids, and lets leaders choose the store's
 * clearing rule. onInit starts two controllers that deliver backgrounds; addBackground keeps each
 * as a Place, and drawPlace puts the item at that position into it. An update event redraws the
 * places made so far, and later ones are drawn on arrival, so data and backgrounds may come in
 * either order. Hiding releases the slots but keeps the backgrounds, which clearData returns to
 * the pool.
 */
#include "module/guild/guildStore/GuildStorePanel.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/bag/StoreSlots.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/common/TipDecPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/GuildTables.h"
#include "module/guild/guildStore/GuildStoreProxy.h"
#include "module/guild/guildStore/GuildStoreRecordPanel.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "store/ItemLookup.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto backgroundPath = "UI/Prefab/Guild/GuildStoreItemBg";
constexpr int ruleCap = 20;

/// The rule's text, or the first rule's for a position that has none.
std::string ruleText(int position) {
    if (const auto row = excel::guild::clearBag.find(position)) return row->desc;
    const auto first = excel::guild::clearBag.find(1);
    return first ? first->desc : "";
}

} // namespace

void GuildStorePanel::onInit() {
    GuildStoreProxy::resetFilter();
    // Set without notice and before the handlers are attached, so the toggles match the reset
    // filter without setting off onFilter.
    find<Toggle>("ViewSelfJob").setIsOnWithoutNotify(false);
    find<Toggle>("ViewSwop").setIsOnWithoutNotify(false);
    find<Toggle>("ViewSelfJob").setClick(this, &GuildStorePanel::onFilter);
    find<Toggle>("ViewSwop").setClick(this, &GuildStorePanel::onFilter);
    find<Button>("recycleNode").setClick(this, &GuildStorePanel::onRuleButton);
    find<Button>("ruleList/closeBtn").setClick(this, &GuildStorePanel::closeRuleList);
    find<Button>("StoreRecord").setClick(this, &GuildStorePanel::onStoreRecord);
    find<Button>("dec").setClick(
        this, [this] { TipDecPanel::instance().viewConfigDec("guildClearDec", find<Node>("dec")); });

    rules_ = RowList(find<Node>("ruleList/rules/Item"));
    for (int position = 1; position <= ruleCap; ++position) {
        const auto rule = excel::guild::clearBag.find(position);
        // Rules must be numbered from 1 without gaps: with rows 1, 2 and 4 the list would end
        // after 2.
        if (!rule) break;
        Node& entry = rules_.add();
        entry.find<Text>("Label").setText(rule->desc);
        entry.get<Button>().setClick(this, &GuildStorePanel::onRuleChosen, position);
    }
    find<Node>("ruleList").SetActive(false);

    EventManager::AddModuleListener(events::updateGuildBag, {this, &GuildStorePanel::updateGuildBag});
    EventManager::AddModuleListener(events::updateGuildStore, {this, &GuildStorePanel::updateGuildStore});
    EventManager::AddModuleListener(events::closeRecordPanel, {this, &GuildStorePanel::closeRecordPanel});
    GuildProxy::addModelView(*this);

    const Pace pace{.beforeTotal = 1};
    bagController_ = CreateInstantController(
        Define::bagCap(), backgroundPath,
        {this, [this](Node& background, int, bool) { addBackground(Pane::Bag, background); }}, pace,
        TYPE_GUILD_STORE_BG);
    storeController_ = CreateInstantController(
        Define::guildBagCap(), backgroundPath,
        {this, [this](Node& background, int, bool) { addBackground(Pane::Store, background); }}, pace,
        TYPE_GUILD_STORE_BG);
    drawStoreTexts();
}

void GuildStorePanel::recovery() {
    closeRuleList();
    GuildStoreProxy::clearGuildStoreData();
    GuildMsg::C_GuildStoreQuery();
    // The bag is read and drawn at once, while the store waits for the updateGuildStore event.
    updateGuildBag();
}

void GuildStorePanel::hide() {
    GuildStoreProxy::clearGuildStoreData();
    releaseSlots(bagGrids_);
    releaseSlots(storeGrids_);
    recordPanel_.hide();
}

void GuildStorePanel::clearData() {
    // Stopped first, so that no background is added to the lists while they are emptied.
    bagController_.stopCreate();
    storeController_.stopCreate();
    EventManager::RemoveModuleListener(events::updateGuildBag, {this, &GuildStorePanel::updateGuildBag});
    EventManager::RemoveModuleListener(events::updateGuildStore, {this, &GuildStorePanel::updateGuildStore});
    EventManager::RemoveModuleListener(events::closeRecordPanel, {this, &GuildStorePanel::closeRecordPanel});
    for (std::vector<Place>* places : {&bagGrids_, &storeGrids_}) {
        // Slots are released before their backgrounds, so that no pooled background carries an
        // item into its next use.
        releaseSlots(*places);
        for (const Place& place : std::exchange(*places, {}))
            if (place.background) PoolManager::push(TYPE_GUILD_STORE_BG, *place.background);
    }
}

void GuildStorePanel::addBackground(Pane pane, Node& background) {
    std::vector<Place>& places = pane == Pane::Bag ? bagGrids_ : storeGrids_;
    places.push_back({background, {}});
    // The name is the size after the push, while drawPlace takes an index from 0: the first
    // background is named "1" and has position 0.
    background.setName(std::to_string(places.size()));
    find<Node>(pane == Pane::Bag ? "bagList/Viewport/Content" : "storeList/Viewport/Content")
        .addChild(background);
    // Drawn at once, since the update event may have come before this background was made.
    drawPlace(pane, places.size() - 1);
}

/// Background k holds the k-th item of its list, if there is one.
void GuildStorePanel::drawPlace(Pane pane, std::size_t position) {
    const bool isBag = pane == Pane::Bag;
    Place& place = (isBag ? bagGrids_ : storeGrids_).at(position);
    const GuildStoreProxy::StoreData* store = GuildStoreProxy::getGuildStoreData();
    const ItemList* items = isBag ? &GuildStoreProxy::getBagData() : store ? &store->viewData : nullptr;
    // A store without data is treated like an empty list. With 5 items, positions 0 to 4 go on to
    // be drawn, and those from 5 onward are released.
    if (!items || position >= items->size()) return place.slot.release();
    const ItemPtr& item = items->at(position);
    const auto row = findItemOrLog(item->id);
    // An id without a table row leaves its place empty but still takes up the position; later
    // items do not move up.
    if (!row) return place.slot.release();
    Grid& slot = place.slot.in(place.background->find<Node>("slot"));
    slot.onInit(item);
    StoreSlots::markStack(slot, *item, *row);
    const TipType tipType = isBag ? TipType::guildBag : TipType::guildStore;
    const std::optional<BagKind> bagEnum = isBag ? std::optional(BagKind::Bag) : std::nullopt;
    // The closure takes copies, because item refers into a list that a later update may replace.
    slot.click = [item, tipType, bagEnum](Grid&) {
        ItemPanel::open({.itemData = item, .tipType = tipType, .bagEnum = bagEnum, .gridId = item->index});
    };
}

/// A slot that still shows something keeps its place; the others go back to the pool.
void GuildStorePanel::updateGuildBag() {
    // The bag has to be read again first, as drawPlace takes what the proxy holds.
    GuildStoreProxy::readBagData();
    for (std::size_t position = 0; position < bagGrids_.size(); ++position) drawPlace(Pane::Bag, position);
}

void GuildStorePanel::updateGuildStore() {
    for (std::size_t position = 0; position < storeGrids_.size(); ++position)
        drawPlace(Pane::Store, position);
    drawStoreTexts();
}

void GuildStorePanel::drawStoreTexts() {
    const GuildStoreProxy::StoreData* store = GuildStoreProxy::getGuildStoreData();
    // Without a store the texts show 0, a count of 0 and the rule text for position 0. The count
    // comes from list, while the grid draws viewData.
    find<Text>("txtDonate").setText(store ? store->donate : 0);
    find<Text>("txtStoreTotal")
        .setText(fmt::format("{}/{}", store ? store->list.size() : 0, Define::guildBagCap()));
    find<Text>("recycleNode/txtRule").setText(ruleText(store ? store->clearIndex : 0));
}

void GuildStorePanel::releaseSlots(std::vector<Place>& places) {
    for (Place& place : places) place.slot.release();
}

/// The filters narrow what is shown at once; nothing is asked.
void GuildStorePanel::onFilter() {
    // Both toggles are read whichever was tapped, so the filter gets the full state.
    GuildStoreProxy::setFilter(find<Toggle>("ViewSelfJob").isOn(), find<Toggle>("ViewSwop").isOn());
    updateGuildStore();
}

void GuildStorePanel::onRuleButton() {
    if (!PlayerManager::isGuildLeader()) return Tip::show("仅限正副会长可设定!");
    find<Node>("ruleList").SetActive(true);
}

void GuildStorePanel::onRuleChosen(int position) {
    closeRuleList();
    const GuildStoreProxy::StoreData* store = GuildStoreProxy::getGuildStoreData();
    // The rule already in force is not sent again. With rule 2 set, choosing 2 just closes the
    // list, while choosing 3 stores 3, shows its text without waiting for an answer and sends it.
    if (store && store->clearIndex == position) return;
    GuildStoreProxy::setClearIndex(position);
    find<Text>("recycleNode/txtRule").setText(ruleText(position));
    Msg::guildBagClear(position);
}

void GuildStorePanel::closeRuleList() {
    find<Node>("ruleList").SetActive(false);
}

void GuildStorePanel::onStoreRecord() {
    recordPanel_.open(*this);
}

void GuildStorePanel::closeRecordPanel() {
    // Runs on the closeRecordPanel event, so the record panel can be closed without a direct call
    // to this class.
    recordPanel_.close(*this);
}

} // namespace jade
