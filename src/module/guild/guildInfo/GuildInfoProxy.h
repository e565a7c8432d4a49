#pragma once

#include "engine/core/Context.h"
#include "wire/ServerMessages.h"

#include <optional>

namespace jade {

using GuildRedBagRecord = server::guildRedQuery::ListEntry;

/// The guild's red packets as the server last told of them, and the limits of the information tab.
class GuildInfoProxy : public Singleton<GuildInfoProxy> {
public:
    struct RedBagData {
        int guildRedBagTotal = 0; ///< Packets left to snatch today.
        int selfRedBagTotal = 0;  ///< Packets left for the player to send.
        std::vector<GuildRedBagRecord> recordData;
    };

    /// The newest records first; those of the same moment in the server's order.
    static void setRedBagData(int recvLeft, int sendLeft, std::vector<GuildRedBagRecord> list);
    static void clearRedBagData();
    static const RedBagData* getRedBagData();
    static bool isExistRecordData() { return getRecordDataLen() > 0; }
    static std::size_t getRecordDataLen();
    static std::vector<int> getRedBagPrices();
    static std::vector<int> getRedBagCnt();
    static int getGuildInfoMaxEditor();

private:
    std::optional<RedBagData> redBagData_;
};

} // namespace jade
