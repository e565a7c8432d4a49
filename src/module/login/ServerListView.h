#pragma once

#include "component/CellList.h"
#include "module/login/ServerItem.h"

namespace jade {

/// The servers of this channel in groups of nine, the newest first: tabs on the left and rows on the right.
class ServerListView : public ScriptBehaviour {
public:
    /// Lists those of a table's rows that belong to this channel, and shows the first group.
    void setServers(const std::map<int, ServerRow>& table);
    /// By ascending id.
    const std::vector<ServerRow>& serverList() const { return serverList_; }

    void showPage(int page);
    /// Fills the two boxes above the list.
    void showSuggestions(const ServerRow& last);

private:
    void rebuildGroups();
    void fillBox(Ref<ServerItem>& item, std::string_view box, const ServerRow& server);

    std::vector<ServerRow> serverList_;
    std::vector<ServerGroup::Range> groupList_;
    KeptCells<ServerGroup> tabs_; ///< By group.
    KeptCells<ServerItem> rows_;  ///< From the top.
    Ref<ServerItem> lastItem_;
    Ref<ServerItem> recommendItem_;
};

} // namespace jade
