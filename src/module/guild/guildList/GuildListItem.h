#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/guild/GuildProxy.h"

namespace jade {

/// Writes the level, the name, the leader and the member count of a guild into a row.
void showGuildRecord(Node& row, const GuildListRecord& record);

/// A guild in the guild window's list, without buttons.
class GuildListItem : public Cell<GuildListItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildListItem";

    void onInit(const GuildListRecord& record) { showGuildRecord(node(), record); }
};

inline constexpr PoolType<GuildListItem> TYPE_GUILD_LIST_ITEM{"TYPE_GUILD_LIST_ITEM"};

} // namespace jade
