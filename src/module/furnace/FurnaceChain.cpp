/*
 * Answers where the hero stands on a slot's upgrade chain by joining three sources: the worn
 * equipment, the Furnace table and the item catalogue. current is the base: next follows its
 * nextId and falls back to first when it gives nothing, while reached compares its tier. No state
 * is kept, so each call reads the player and the tables afresh.
 */
#include "module/furnace/FurnaceChain.h"

#include "engine/core/Log.h"
#include "store/Attributes.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"

#include <algorithm>

namespace jade {
bool FurnaceChain::forHero(const FurnaceRow& row) {
    return row.jobId == JOB_ANY || row.jobId == PlayerManager::player().job;
}

std::optional<FurnacePiece> FurnaceChain::current(Area slot) {
    const ItemPtr worn = PlayerManager::getEquipByArea(slot);
    if (!worn) return std::nullopt;
    const auto row = excel::Furnace.find(worn->id);
    // Both rows are required, so a piece returned here has its chain row and had a catalogue row
    // when it was checked.
    if (!row || !BagManager::getItemDataById(worn->id)) {
        Log::error("The piece {} worn in slot {} is not a known chain piece; shown as nothing worn", worn->id,
                   static_cast<int>(slot));
        return std::nullopt;
    }
    return FurnacePiece{worn->id, row};
}

std::optional<FurnacePiece> FurnaceChain::next(Area slot) {
    const auto worn = current(slot);
    if (!worn) return first(slot);
    const std::string& nextId = worn->row->nextId;
    // The chain ends with an empty nextId or with a piece that names itself; without the second
    // test the last piece would be offered as its own upgrade.
    if (nextId.empty() || nextId == worn->id) return std::nullopt;
    const auto row = excel::Furnace.findOrLog(nextId);
    if (!row) return std::nullopt;
    return FurnacePiece{nextId, row};
}

std::optional<FurnacePiece> FurnaceChain::first(Area slot) {
    for (const auto& [id, row] : excel::Furnace) {
        // Both tests are needed: type 1 picks the first tier, and initStars 1 the lowest star
        // within it.
        if (row->bodyId != slot || row->type != 1 || !forHero(*row)) continue;
        const auto piece = BagManager::getItemDataById(id);
        if (piece && piece->initStars == 1) return FurnacePiece{id, row};
    }
    return std::nullopt;
}

std::vector<FurnacePiece> FurnaceChain::tiers(Area slot) {
    std::vector<FurnacePiece> tiers;
    for (const auto& [id, row] : excel::Furnace) {
        if (row->bodyId != slot || !forHero(*row)) continue;
        const auto piece = BagManager::getItemDataById(id);
        // Each star of a tier has a row of its own; keeping those at full stars leaves one for the
        // tier. For a five-star tier, the rows with 1 to 4 stars are passed over.
        if (piece && piece->initStars >= piece->maxStars) tiers.push_back({id, row});
    }
    // The table's own order is not relied on; sequence gives the chain order.
    std::ranges::sort(tiers, {}, [](const FurnacePiece& tier) { return tier.row->sequence; });
    return tiers;
}

std::vector<std::string> FurnaceChain::attributeLines(const ItemRow& item,
                                                      std::string (*rate)(std::int64_t parts)) {
    const Job job = PlayerManager::player().job;
    std::vector<std::string> lines;
    for (const Property& property : PROPERTY) {
        // An attribute bound to another class is left out even if the piece has a value for it.
        if (!property.isDisplay() || (property.job != JOB_ANY && property.job != job)) continue;
        const std::int64_t value = property.of(item);
        if (value <= 0) continue;
        // The pair test comes first, so an attribute with an upper half is written as a range and
        // not as a rate.
        if (const Property* upper = property.depend())
            lines.push_back(fmt::format("{}:{}-{}", property.fullName, value, upper->of(item)));
        else if (property.ratio())
            lines.push_back(fmt::format("{}:{}", property.fullName, rate(value)));
        else
            lines.push_back(fmt::format("{}:{}", property.fullName, value));
    }
    return lines;
}

bool FurnaceChain::reached(Area slot, int type) {
    const auto worn = current(slot);
    // With nothing worn, no tier is reached, not even the first.
    return worn && worn->row->type >= type;
}

std::int64_t FurnaceChain::held(Area slot) {
    const PlayerRecord& player = PlayerManager::player();
    switch (slot) {
    case AREA_BLOOD_CHIT: return player.debrisXueFu;
    case AREA_SHIELD: return player.debrisHuDun;
    case AREA_GEM: return player.debrisBaoShi;
    case AREA_SOUL_BEAD: return player.debrisHunZhu;
    case AREA_JADE: return player.debrisJade;
    default: return 0;
    }
}

} // namespace jade
