#pragma once

#include "module/furnace/FurnaceTables.h"
#include "store/Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jade {

/// A piece of a chain with its key.
struct FurnacePiece {
    std::string id;
    RowPtr<FurnaceRow> row;
};

/// Where a slot of the furnace, or the medal, stands on its upgrade chain. The god furnace and the medal read
/// their chains the same way: only the pieces of every class and of the hero's own, each known by its key.
class FurnaceChain {
public:
    /// The worn piece. None when nothing is worn, or when the worn piece lacks its chain row or its catalogue
    /// row, which is logged: such a piece is shown as nothing worn.
    static std::optional<FurnacePiece> current(Area slot);
    /// The piece the next step gives; none at the chain's end. With nothing worn, the chain's first piece.
    static std::optional<FurnacePiece> next(Area slot);
    /// The first piece of the slot's chain for the hero's class: the first star of the first tier.
    static std::optional<FurnacePiece> first(Area slot);
    /// One piece a tier, the one with all its stars, in chain order.
    static std::vector<FurnacePiece> tiers(Area slot);
    /// Whether the worn piece stands at the tier or beyond it.
    static bool reached(Area slot, int type);
    /// The slot's material as the player record counts it; 0 for the medal, whose score is not kept there.
    static std::int64_t held(Area slot);
    /// Whether a row belongs to the hero's class.
    static bool forHero(const FurnaceRow& row);
    /// The attribute lines of a chain piece: one per shown attribute of the hero's class that it has, a pair
    /// as "low-high" and a rate as `rate` writes its parts per 10000.
    static std::vector<std::string> attributeLines(const struct ItemRow& item,
                                                   std::string (*rate)(std::int64_t parts));
};

} // namespace jade
