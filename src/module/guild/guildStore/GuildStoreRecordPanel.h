#pragma once

#include "module/guild/GuildModelView.h"
#include "module/guild/GuildRows.h"
#include "module/guild/guildStore/GuildStoreProxy.h"

namespace jade {

/// One entry of the warehouse's log. A tap on the item's name shows its tips.
class GuildStoreRecordItem : public Cell<GuildStoreRecordItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildStoreRecordItem";

    void onInit(const GuildStoreLogRecord& record);

private:
    ItemPtr item_;
};

inline constexpr PoolType<GuildStoreRecordItem> TYPE_GUILD_STORE_RECORD_ITEM{"TYPE_GUILD_STORE_RECORD_ITEM"};

/// The warehouse's log, which takes the place of the warehouse tab while it shows.
class GuildStoreRecordPanel : public GuildViewOf<GuildStoreRecordPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildStoreRecordPanel";

    void onInit();
    /// Forgets the log, and asks for it.
    void recovery();
    void hide();
    void clearData() override;

private:
    void updateRecordData();
    void addRow(GuildStoreRecordItem& row, int number, bool more);

    GuildRows<GuildStoreRecordItem> rows_{TYPE_GUILD_STORE_RECORD_ITEM};
};

} // namespace jade
