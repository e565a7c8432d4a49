// BagManager's totals and lines of a piece's attributes.

#include "store/BagManager.h"

#include "module/equipBaptize/BaptizeTables.h"
#include "module/forging/ForgingTables.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

// The table is keyed by job, so a piece that fits any job takes the row of the player's present
// job, and its bonus can differ from one player to another. An unknown item or a level of 0 gives
// null.
RowPtr<AttrRow> strengthenBonus(const ItemRecord& piece) {
    const auto row = BagManager::getItemDataById(piece.id);
    if (!row || piece.strengLv() <= 0) return nullptr;
    const Job job = row->jobId == JOB_ANY ? PlayerManager::player().job : row->jobId;
    return excel::equipStreng.find(strengKey(job, row->areaOfBody, piece.strengLv()));
}

RowPtr<AttrRow> spiritBonus(const ItemRecord& piece) {
    const auto row = BagManager::getItemDataById(piece.id);
    if (!row || piece.ghostLv() <= 0) return nullptr;
    // Unlike strengthening, this bonus depends on the body part and level alone, not on a job.
    return excel::equipGhost.find(ghostKey(row->areaOfBody, piece.ghostLv()));
}

/// The columns that are not 0, so that an upper half without a lower one stands alone.
void addBonus(AttrRow& total, const RowPtr<AttrRow>& bonus) {
    // Lookups may be passed in unchecked, as one that found nothing adds nothing.
    if (!bonus) return;
    for (const Property& property : PROPERTY)
        if (const std::int64_t value = property.of(*bonus); value != 0) total.add(property, value);
}

AttrLines bonusLines(const RowPtr<AttrRow>& bonus) {
    AttrRow values;
    addBonus(values, bonus);
    return attr::excelAttrToStr(values);
}

} // namespace

// Sums the piece's own attributes and, unless `itemTip` is set, its strengthening and spirit
// bonuses. An item that the table lacks gives an empty total, whatever its levels.
AttrRow BagManager::equipAttr(const ItemRecord& data, bool itemTip) {
    AttrRow total;
    const auto row = getItemDataById(data.id);
    if (!row) return total;
    for (const Property& property : PROPERTY) {
        // A pair stands or falls with its upper half.
        const Property& decisive = property.depend() ? *property.depend() : property;
        // With an upper half of 20 and a lower of 0 both are added; with 0 and 5 neither is.
        if (decisive.of(*row) != 0) total.add(property, property.of(*row));
    }
    if (!itemTip) {
        // The bonuses come after the base loop and go through `addBonus`, which tests each column
        // by itself and not by its pair.
        addBonus(total, strengthenBonus(data));
        addBonus(total, spiritBonus(data));
    }
    return total;
}

AttrLines BagManager::itemTipStr(const ItemRecord& data) {
    // The bonuses are left out here because `strengAttr` and `ghostAttr` give them as lines of
    // their own.
    const AttrRow base = equipAttr(data, true);
    AttrLines lines;
    for (const Property& property : PROPERTY)
        if (property.isDisplay() && base.has(property))
            lines.push_back(
                {std::string(property.fullName), property.textIn(base) + (property.miao() ? "秒" : "")});
    return lines;
}

// A piece without this bonus goes through as a row to which nothing was added, so callers need no
// test for null.
AttrLines BagManager::strengAttr(const ItemRecord& data) {
    return bonusLines(strengthenBonus(data));
}

AttrLines BagManager::ghostAttr(const ItemRecord& data) {
    return bonusLines(spiritBonus(data));
}

// Gives one line for each washed attribute that is displayed, with its highest value in brackets
// where the table has one. A piece without `equipData` gives nullopt, which differs from the empty
// list of a piece that has never been washed.
std::optional<std::vector<WashedLine>> BagManager::getBaptizeAttr(const ItemRecord& itemData) {
    if (!itemData.equipData) return std::nullopt;
    const AttrBlock& washed = itemData.equipData->baptize;
    const auto row = getItemDataById(itemData.id);
    // An unknown item or a missing row only costs the brackets; the washed values are still
    // listed.
    const auto caps = row ? excel::equipBaptizeMax.find(baptizeMaxKey(*row)) : nullptr;
    std::vector<WashedLine> lines;
    for (const Property& property : PROPERTY) {
        const Property* upper = property.depend();
        // A lower half of 0 still counts as washed when its upper half is not 0, so a pair of 15
        // and 0 is not dropped.
        const bool isWashed = property.of(washed) != 0 || (upper && upper->of(washed) != 0);
        if (!property.isDisplay() || !isWashed) continue;
        lines.push_back({{std::string(property.fullName), property.textIn(washed)},
                         caps && caps->has(property) ? "(" + property.textIn(*caps) + ")" : ""});
    }
    return lines;
}

} // namespace jade
