#pragma once

#include "store/Enums.h"
#include "store/ItemRecord.h"

namespace jade {

struct ItemRow;

/// Where the tips were opened, which chooses their buttons and some of their blocks.
enum class TipType {
    none,            ///< A preview, a link or a log entry: nothing can be done with the item.
    bag,             ///< The bag on its own.
    bagSort,         ///< The bag beside the warehouse.
    Sort,            ///< The warehouse.
    PreciousSort,    ///< The treasure warehouse.
    body,            ///< A piece that the player wears.
    otherPlayerBody, ///< A piece that another player wears.
    guildBag,        ///< The bag's side of the guild warehouse.
    guildStore,      ///< The guild warehouse.
};

/// What the item tips are asked to show.
struct ItemTipsViewData {
    ItemPtr itemData;
    TipType tipType = TipType::none;
    /// The store and the slot that the record lies in, for the buttons that name them to the server.
    std::optional<BagKind> bagEnum;
    std::optional<std::int64_t> gridId;
    /// With `otherPlayerBody`: all that this player wears, and the class.
    ItemList equipList;
    std::optional<Job> job;
    /// How many a use takes that starts outside the window.
    std::optional<std::int64_t> cnt;

    // Set by the window.
    RowPtr<ItemRow> config;
    bool referState = false; ///< This is the worn piece, shown for comparison.
};

} // namespace jade
