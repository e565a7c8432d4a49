/*
 * Shows the warehouse's log as rows filled in batches. Opening the panel empties the stored log
 * and sends a query; the updateRecordData event then makes the panel rebuild its rows from
 * GuildStoreProxy. Each row keeps its own reference to the item, so that a tap on the name can
 * open the tips later.
 */
#include "module/guild/guildStore/GuildStoreRecordPanel.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/GuildProxy.h"
#include "store/BagManager.h"
#include "utils/LocalTime.h"

namespace jade {
namespace {

constexpr int firstBatch = 9;

} // namespace

void GuildStoreRecordItem::onInit(const GuildStoreLogRecord& record) {
    item_ = record.item;
    find<Text>("txtDate").setText(LocalTime::of(record.stamp).format("%Y-%m-%d"));
    const bool isReady = !record.descAll.empty();
    Text& name = find<Text>("itemName");
    // Set both ways, so that a row which last showed a ready text gets its name back.
    name.SetActive(!isReady);
    // A ready text is the whole entry: the name stays hidden and its colour and button are left
    // alone.
    if (isReady) return find<Text>("txtDesc").setText(record.descAll);

    find<Text>("txtDesc").setText(
        fmt::format("{}{}", literal(record.name), record.isBuy ? "兑换了" : "捐献了"));
    const auto row = BagManager::getItemDataById(record.item->id);
    const Color color = BagManager::getItemColor(record.item->id).color;
    // An item without a table row shows its id between the brackets instead.
    name.setText(literal(fmt::format("【{}】", row ? row->name : record.item->id)));
    name.setColor(color);
    name.find<Image>("line").setColor(color);
    name.node().get<Button>().setClick(
        this, [this] { ItemPanel::open({.itemData = item_, .tipType = TipType::none}); });
}

void GuildStoreRecordPanel::onInit() {
    find<Button>("Return").setClick([] { EventManager::Notify(events::closeRecordPanel); });
    EventManager::AddModuleListener(events::updateRecordData,
                                    {this, &GuildStoreRecordPanel::updateRecordData});
    GuildProxy::addModelView(*this);
}

void GuildStoreRecordPanel::recovery() {
    // Emptied before the query, so that the last visit's entries cannot pass for the answer.
    GuildStoreProxy::clearRecordData();
    GuildMsg::C_GuildStoreRecordQuery();
}

void GuildStoreRecordPanel::hide() {
    rows_.clear();
    SetActive(false);
}

void GuildStoreRecordPanel::clearData() {
    rows_.stop();
    // Pairs with the listener added in onInit.
    EventManager::RemoveModuleListener(events::updateRecordData,
                                       {this, &GuildStoreRecordPanel::updateRecordData});
}

/// A second log replaces the rows of the first.
void GuildStoreRecordPanel::updateRecordData() {
    rows_.clear();
    rows_.fill(find<Node>("recordList/Viewport/Content"), std::ssize(GuildStoreProxy::getRecordData()),
               firstBatch, {this, &GuildStoreRecordPanel::addRow});
}

void GuildStoreRecordPanel::addRow(GuildStoreRecordItem& row, int number, bool) {
    const auto& records = GuildStoreProxy::getRecordData();
    // Rows count from 1, so row 1 takes records[0]. A number outside the current log leaves its
    // row unwritten.
    if (number >= 1 && number <= std::ssize(records)) row.onInit(records[std::size_t(number - 1)]);
}

} // namespace jade
