/*
 * Sends and snatches red packets and lists the record of them. Each recovery() clears the stored
 * data and queries it; the update event then draws both counts and has rows_ build the list
 * through addRow. Snatching and returning go out as events, while sending calls GuildMsg directly.
 * The choosers hold positions in the price and count tables, which onSendRedBag turns back into
 * numbers.
 */
#include "module/guild/guildInfo/GuildRedBagPanel.h"

#include "component/Widgets.h"
#include "engine/ui/Dropdown.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/GuildProxy.h"

namespace jade {
namespace {

constexpr int firstBatch = 20;
constexpr auto amountChooser = "amountDropdown";
constexpr auto countChooser = "cntDropdown";

std::vector<std::string> texts(const std::vector<int>& numbers) {
    std::vector<std::string> options;
    for (const int number : numbers) options.push_back(std::to_string(number));
    return options;
}

} // namespace

void GuildRedBagRecordItem::onInit(const GuildRedBagRecord& record) {
    // A value of isRecv other than 1 is worded as a packet sent.
    find<Text>("txtRecord")
        .setText(fmt::format("{}{}{}元宝", literal(record.name), record.isRecv == 1 ? "获得了" : "发放了",
                             record.price));
}

void GuildRedBagPanel::onInit() {
    // The options keep the order of the table, so the chosen position is also the index into
    // getRedBagPrices(). The count chooser works the same way.
    find<Dropdown>(amountChooser).setOptions(texts(GuildInfoProxy::getRedBagPrices()));
    find<Dropdown>(amountChooser).setValueWithoutNotify(0);
    find<Dropdown>(countChooser).setOptions(texts(GuildInfoProxy::getRedBagCnt()));
    find<Dropdown>(countChooser).setValueWithoutNotify(0);
    find<Button>("SendRedBag").setClick(this, &GuildRedBagPanel::onSendRedBag);
    find<Button>("RobRedBag").setClick([] { EventManager::Notify(events::C_GuildRobRedBag); });
    find<Button>("Return").setClick([] { EventManager::Notify(events::closeRedBagPanel); });
    EventManager::AddModuleListener(events::updateRedBagData, {this, &GuildRedBagPanel::updateRedBagData});
    GuildProxy::addModelView(*this);
}

void GuildRedBagPanel::recovery() {
    // Clearing before the query keeps the old counts and records from being drawn again while the
    // reply is awaited.
    GuildInfoProxy::clearRedBagData();
    GuildMsg::C_GuildRedBagQuery();
}

void GuildRedBagPanel::hide() {
    rows_.clear();
    SetActive(false);
}

void GuildRedBagPanel::clearData() {
    rows_.stop();
    EventManager::RemoveModuleListener(events::updateRedBagData, {this, &GuildRedBagPanel::updateRedBagData});
}

/// Every reply sets both counts, records or not.
void GuildRedBagPanel::updateRedBagData() {
    // The rows go before the data is looked at, so the list ends up empty when there is none.
    rows_.clear();
    find<ScrollView>("recordList").scrollToTop();
    const GuildInfoProxy::RedBagData* data = GuildInfoProxy::getRedBagData();
    if (!data) return;
    find<Text>("txtGuildRedTotal").setText(data->guildRedBagTotal);
    find<Text>("txtSelfRedTotal").setText(data->selfRedBagTotal);
    rows_.fill(find<Node>("recordList/Viewport/Content"), std::ssize(data->recordData), firstBatch,
               {this, &GuildRedBagPanel::addRow});
}

void GuildRedBagPanel::addRow(GuildRedBagRecordItem& row, int number, bool) {
    const GuildInfoProxy::RedBagData* data = GuildInfoProxy::getRedBagData();
    // Rows are numbered from 1, so row 1 takes record 0. The data is fetched and its size checked
    // again for each row, because it may have been cleared or replaced since the fill began.
    if (data && number >= 1 && number <= std::ssize(data->recordData))
        row.onInit(data->recordData[std::size_t(number - 1)]);
}

void GuildRedBagPanel::onSendRedBag() const {
    const std::vector<int> prices = GuildInfoProxy::getRedBagPrices(),
                           counts = GuildInfoProxy::getRedBagCnt();
    // The cast turns a negative position into a huge number, so the bounds check below refuses it
    // along with positions past the end.
    const auto price = std::size_t(find<Dropdown>(amountChooser).value());
    const auto count = std::size_t(find<Dropdown>(countChooser).value());
    // Both positions are checked against freshly read tables, so an empty table sends nothing.
    if (price < prices.size() && count < counts.size())
        GuildMsg::C_GuildSendRedBag(prices[price], counts[count]);
}

} // namespace jade
