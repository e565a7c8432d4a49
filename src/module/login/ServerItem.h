#pragma once

#include "component/UIBase.h"
#include "module/login/ServerTables.h"

namespace jade {

/// One server of the list. A tap makes it the current one.
class ServerItem : public Cell<ServerItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/login/ServerItem";

    static std::string stateIcon(const ServerRow& server);

    void onInit(const ServerRow& server);

private:
    void Awake() override;
    void onClick();

    ServerRow server_;
};

/// The tab of one group of servers.
class ServerGroup : public Cell<ServerGroup> {
public:
    static constexpr auto uiPath = "UI/Prefab/login/ServerGroup";

    /// All count from 1. The two indexes are positions in the list, not ids.
    struct Range {
        int pagIndex;
        int sIndex;
        int eIndex;

        std::string gropuName() const { return fmt::format("{}区 - {}区", sIndex, eIndex); }
    };

    void onInit(const Range& range);
};

} // namespace jade
