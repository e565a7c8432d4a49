#pragma once

#include "module/guild/GuildModelView.h"
#include "module/guild/GuildRows.h"
#include "module/guild/guildInfo/GuildInfoProxy.h"

namespace jade {

/// One line of the record of red packets.
class GuildRedBagRecordItem : public Cell<GuildRedBagRecordItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildRedBagRecordItem";

    void onInit(const GuildRedBagRecord& record);
};

inline constexpr PoolType<GuildRedBagRecordItem> TYPE_GUILD_RED_BAG_ITEM{"TYPE_GUILD_RED_BAG_ITEM"};

/// The guild's red packets: send one, snatch one, and the record of both. It takes the place of the
/// information tab while it shows.
class GuildRedBagPanel : public GuildViewOf<GuildRedBagPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildRedBagPanel";

    void onInit();
    /// Forgets the red packets, and asks for them.
    void recovery();
    void hide();
    void clearData() override;

private:
    void updateRedBagData();
    void addRow(GuildRedBagRecordItem& row, int number, bool more);
    void onSendRedBag() const;

    GuildRows<GuildRedBagRecordItem> rows_{TYPE_GUILD_RED_BAG_ITEM};
};

} // namespace jade
