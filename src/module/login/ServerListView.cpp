/*
 * Keeps the servers this channel may see and shows them in pages of nine. setServers() filters the
 * table, rebuildGroups() cuts the result into ranges with a tab each, and showPage() fills the
 * rows from one range. Pages and positions count from 1.
 */
#include "module/login/ServerListView.h"

#include "component/Widgets.h"
#include "store/SdkManager.h"

namespace jade {
namespace {

constexpr int groupSize = 9;

} // namespace

void ServerListView::setServers(const std::map<int, ServerRow>& table) {
    const std::string& channel = SdkManager::getChannelName();
    serverList_.clear();
    // The local channel sees the rows of all channels. The map runs by rising id, so the list is
    // sorted, and each row takes its key as its id.
    for (const auto& [id, row] : table)
        if (id > 0 && !row.ip.empty() && (channel == "local" || row.pf == channel))
            serverList_.emplace_back(row).id = id;
    rebuildGroups();
    showPage(1);
}

void ServerListView::rebuildGroups() {
    const int total = static_cast<int>(serverList_.size());
    groupList_.clear();
    // Twenty servers give the ranges 1 to 9, 10 to 18 and 19 to 20.
    for (int first = 1; first <= total; first += groupSize)
        groupList_.push_back({first / groupSize + 1, first, std::min(first + groupSize - 1, total)});

    tabs_.show(find<Node>("leftItemCv/Viewport/Content"), groupList_.size());
    for (std::size_t index = 0; index < groupList_.size(); ++index) {
        tabs_.at(index).onInit(groupList_[index]);
        // Each tab goes in front of those before it, so the last group comes first.
        tabs_.at(index).node().setSiblingIndex(0);
    }
}

void ServerListView::showPage(int page) {
    const ServerGroup::Range* group = atPosition(groupList_, page);
    const int count = group ? group->eIndex - group->sIndex + 1 : 0;
    rows_.show(find<Node>("rightItemCv/Content"), static_cast<std::size_t>(count));
    // A page without a group, such as page 1 of an empty list, leaves no rows.
    if (!group) return;
    std::size_t row = 0;
    // Runs backwards, so the highest id heads the page.
    for (int position = group->eIndex; position >= group->sIndex; --position)
        rows_.at(row++).onInit(*atPosition(serverList_, position));
    // Set silently, since the tab's handler would call showPage() again.
    tabs_.at(static_cast<std::size_t>(page - 1)).node().get<Toggle>().setIsOnWithoutNotify(true);
}

void ServerListView::showSuggestions(const ServerRow& last) {
    // Searched from the end, so the recommended server with the highest id wins. If there is none,
    // the last server fills both boxes.
    const auto recommended = std::ranges::find(serverList_.rbegin(), serverList_.rend(),
                                               ServerRow::Mark::Recommended, &ServerRow::isNew);
    fillBox(lastItem_, "lastContent", last);
    fillBox(recommendItem_, "recommendContent", recommended == serverList_.rend() ? last : *recommended);
}

void ServerListView::fillBox(Ref<ServerItem>& item, std::string_view box, const ServerRow& server) {
    if (!item) {
        item = ServerItem::create();
        find<Node>(box).addChild(*item);
    }
    item->onInit(server);
}

} // namespace jade
