/*
 * Holds the guild warehouse as last set, the two filters, the donatable part of the bag and the
 * log. New contents and new filter settings both end in filterStoreData, which rebuilds the
 * visible list from the full one. The bag list and the log are independent of that and are
 * refilled whole by their own calls.
 */
#include "module/guild/guildStore/GuildStoreProxy.h"

#include "store/BagManager.h"
#include "store/PlayerManager.h"

#include <algorithm>

namespace jade {

void GuildStoreProxy::setGuildStoreData(std::int64_t donate, const std::vector<BagGrid>& list, int clearPos) {
    instance().guildStoreData_ = StoreData{.donate = donate, .list = makeItems(list), .clearIndex = clearPos};
    instance().filterStoreData();
}

const GuildStoreProxy::StoreData* GuildStoreProxy::getGuildStoreData() {
    const auto& data = instance().guildStoreData_;
    return data ? &*data : nullptr;
}

void GuildStoreProxy::clearGuildStoreData() {
    instance().guildStoreData_.reset();
}

void GuildStoreProxy::setClearIndex(int position) {
    // Without a warehouse there is nothing to carry the rule, so the choice is dropped.
    if (auto& data = instance().guildStoreData_) data->clearIndex = position;
}

void GuildStoreProxy::setFilter(bool isSelfJob, bool isMaySwap) {
    GuildStoreProxy& proxy = instance();
    proxy.isGuildSelfJob_ = isSelfJob;
    proxy.isGuildMaySwap_ = isMaySwap;
    proxy.filterStoreData();
}

bool GuildStoreProxy::isViewStoreItem(const ItemRecord& item) {
    const GuildStoreProxy& proxy = instance();
    const auto row = BagManager::getItemDataById(item.id);
    // This filter hides only equipment of other jobs and items without a table row; whatever is
    // not equipment passes.
    if (proxy.isGuildSelfJob_ && !(row && (!row->isEquip() || row->suits(PlayerManager::player().job))))
        return false;
    if (proxy.isGuildMaySwap_) {
        const StoreData* data = getGuildStoreData();
        // A contribution equal to the price is enough: with 100, an item at 100 stays and one at
        // 101 goes.
        if (!data || !row || data->donate < row->donate) return false;
    }
    return true;
}

void GuildStoreProxy::filterStoreData() {
    // Filters set before the warehouse arrives are kept as flags, and setGuildStoreData applies
    // them.
    if (!guildStoreData_) return;
    guildStoreData_->viewData.clear();
    for (const ItemPtr& item : guildStoreData_->list)
        if (isViewStoreItem(*item)) guildStoreData_->viewData.push_back(item);
}

const ItemList& GuildStoreProxy::readBagData() {
    ItemList& bag = instance().bagData_;
    bag.clear();
    for (const auto& [index, stack] : BagManager::getBagDb()) {
        const auto row = BagManager::getItemDataById(stack->id);
        if (row && row->donate != 0 && stack->bind != 1) bag.push_back(stack);
    }
    // This is the shared list itself, so the next call rewrites what an earlier caller still
    // refers to.
    return bag;
}

void GuildStoreProxy::setRecordData(const server::guildBagQueryLog& log) {
    std::vector<GuildStoreLogRecord>& records = instance().recordData_;
    records.clear();
    for (const auto& entry : log.list)
        records.push_back({entry.stamp, entry.name, entry.isBuy == 1, makeItem(entry.item), entry.descAll});
    std::ranges::stable_sort(records, std::greater{}, &GuildStoreLogRecord::stamp);
}

void GuildStoreProxy::clearRecordData() {
    instance().recordData_.clear();
}

} // namespace jade
