#pragma once

#include "engine/core/Context.h"
#include "store/ItemRecord.h"
#include "wire/ServerMessages.h"

#include <optional>

namespace jade {

/// One entry of the warehouse's log.
struct GuildStoreLogRecord {
    std::int64_t stamp = 0;
    std::string name;
    bool isBuy = false; ///< Taken out, rather than donated.
    ItemPtr item;
    std::string descAll; ///< A text ready to show in place of the rest, when not empty.
};

/// The guild's warehouse, its filters, the bag's stacks that can be donated to it, and its log.
class GuildStoreProxy : public Singleton<GuildStoreProxy> {
public:
    struct StoreData {
        std::int64_t donate = 0; ///< The player's contribution.
        ItemList list;           ///< In the server's order.
        int clearIndex = 0;      ///< The clear rule's position; 0 for none.
        ItemList viewData;       ///< Those of `list` that the filters let through.
    };

    static void setGuildStoreData(std::int64_t donate, const std::vector<BagGrid>& list, int clearPos);
    static const StoreData* getGuildStoreData();
    static void clearGuildStoreData();
    /// The clear rule that the player just chose, until the next warehouse arrives.
    static void setClearIndex(int position);

    static void setFilter(bool isSelfJob, bool isMaySwap);
    static void resetFilter() { setFilter(false, false); }
    static bool isGuildSelfJob() { return instance().isGuildSelfJob_; }
    static bool isGuildMaySwap() { return instance().isGuildMaySwap_; }
    /// Whether the filters let the item through.
    static bool isViewStoreItem(const ItemRecord& item);

    /// The bag's stacks that are worth a contribution and not bound, in slot order.
    static const ItemList& readBagData();
    static const ItemList& getBagData() { return instance().bagData_; }

    /// The newest first; those of the same moment in the server's order.
    static void setRecordData(const server::guildBagQueryLog& log);
    static const std::vector<GuildStoreLogRecord>& getRecordData() { return instance().recordData_; }
    static void clearRecordData();

private:
    void filterStoreData();

    std::optional<StoreData> guildStoreData_;
    bool isGuildSelfJob_ = false;
    bool isGuildMaySwap_ = false;
    ItemList bagData_;
    std::vector<GuildStoreLogRecord> recordData_;
};

} // namespace jade
