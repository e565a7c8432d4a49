#include "module/login/ServerListView.h"

#include "component/Widgets.h"
#include "store/SdkManager.h"

namespace jade {
namespace {

constexpr int groupSize = 9;

/// Shows the first `count` cells, making those that are missing, and hides the rest.
template <class T>
void showCells(std::vector<Ref<T>>& cells, int count, Node& column) {
    while (std::ssize(cells) < count) column.addChild(*cells.emplace_back(T::create()));
    for (int number = 1; const Ref<T>& cell : cells) cell->SetActive(number++ <= count);
}

} // namespace

void ServerListView::setServers(const std::map<int, ServerRow>& table) {
    const std::string& channel = SdkManager::getChannelName();
    serverList_.clear();
    for (const auto& [id, row] : table)
        if (id > 0 && !row.ip.empty() && (channel == "local" || row.pf == channel))
            serverList_.emplace_back(row).id = id;
    rebuildGroups();
    showPage(1);
}

void ServerListView::rebuildGroups() {
    const int total = static_cast<int>(serverList_.size());
    groupList_.clear();
    for (int first = 1; first <= total; first += groupSize)
        groupList_.push_back({first / groupSize + 1, first, std::min(first + groupSize - 1, total)});

    showCells(tabs_, static_cast<int>(groupList_.size()), find<Node>("leftItemCv/Viewport/Content"));
    for (std::size_t index = 0; index < groupList_.size(); ++index) {
        tabs_[index]->onInit(groupList_[index]);
        tabs_[index]->node().setSiblingIndex(0);
    }
}

void ServerListView::showPage(int page) {
    const ServerGroup::Range* group = atPosition(groupList_, page);
    showCells(rows_, group ? group->eIndex - group->sIndex + 1 : 0, find<Node>("rightItemCv/Content"));
    if (!group) return;
    auto row = rows_.begin();
    for (int position = group->eIndex; position >= group->sIndex; --position)
        (*row++)->onInit(*atPosition(serverList_, position));
    (*atPosition(tabs_, page))->node().get<Toggle>().setIsOnWithoutNotify(true);
}

void ServerListView::showSuggestions(const ServerRow& last) {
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
