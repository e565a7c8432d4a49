/*
 * Keeps a fixed table of body places and lends each one a pooled `Grid` while a piece is worn
 * there. `bind` has to run first, since it builds the entries that the other methods search. A
 * record finds its entry by its area and position together; `put` then borrows or reuses a slot,
 * and `giveBack` returns it.
 */
#include "module/rolePanel/WornSlots.h"

namespace jade {

const std::array<WornSlots::Place, 22>& WornSlots::places() {
    // The ring on the left shows the second ring, and the one on the right the first.
    static constexpr std::array<Place, 22> list{{
        {"gridWeapon", AREA_WEAPON, 1},      {"gridHelmet", AREA_HELMET, 1},
        {"gridNecklace", AREA_NECKLACE, 1},  {"gridRing1", AREA_RING, 2},
        {"gridRing2", AREA_RING, 1},         {"gridMedal", AREA_MEDAL, 1},
        {"gridCloth", AREA_CLOTHING, 1},     {"gridShose", AREA_SHOES, 1},
        {"gridBelt", AREA_WAISTBAND, 1},     {"gridBracelet1", AREA_BRACELET, 1},
        {"gridBracelet2", AREA_BRACELET, 2}, {"gridShould", AREA_SHOULDER, 1},
        {"gridKneecap", AREA_KNEECAP, 1},    {"gridVizard", AREA_VIZARD, 1},
        {"gridPendant", AREA_PENDANT, 1},    {"gridBead", AREA_SOUL_BEAD, 1},
        {"gridBlood", AREA_BLOOD_CHIT, 1},   {"gridSheid", AREA_SHIELD, 1},
        {"gridJewel", AREA_GEM, 1},          {"gridJade", AREA_JADE, 1},
        {"gridTojue1", AREA_TOJUE, 1},       {"gridTojue2", AREA_TOJUE2, 1},
    }};
    return list;
}

void WornSlots::bind(Node& root) {
    entries_.clear();
    for (const Place& place : places()) entries_.push_back({place, root.find<Node>(place.itemKey), {}});
}

// Everything is returned first, so a place that the new list does not mention ends up empty.
// `update` alone leaves such places as they are.
void WornSlots::fill(const ItemList& worn, const Callback<Grid&>& onTap) {
    recoveryItem();
    update(worn, onTap);
}

// Null records and records whose place is not in the table are passed over.
void WornSlots::update(const ItemList& changed, const Callback<Grid&>& onTap) {
    for (const ItemPtr& record : changed)
        if (Entry* entry = record ? entryOf(*record) : nullptr) put(*entry, record, onTap);
}

void WornSlots::remove(const ItemList& removed) {
    for (const ItemPtr& record : removed)
        if (Entry* entry = record ? entryOf(*record) : nullptr) giveBack(*entry);
}

void WornSlots::recoveryItem() {
    for (Entry& entry : entries_) giveBack(entry);
}

void WornSlots::setVisible(bool visible) {
    for (Entry& entry : entries_) entry.node->SetActive(visible);
}

// Null means either that no such place exists or that nothing is worn there.
Grid* WornSlots::slotAt(Area area, int position) const {
    for (const Entry& entry : entries_)
        if (entry.place.areaId == area && entry.place.posId == position) return entry.grid.get();
    return nullptr;
}

// Both fields must match: a ring with position 2 lands in `gridRing1`, one with position 1 in
// `gridRing2`. The pointer leads into `entries_` and holds only until the next `bind`.
WornSlots::Entry* WornSlots::entryOf(const ItemRecord& record) {
    const auto found = std::ranges::find_if(entries_, [&record](const Entry& entry) {
        return entry.place.areaId == record.bodyId && entry.place.posId == record.posId;
    });
    return found == entries_.end() ? nullptr : &*found;
}

void WornSlots::put(Entry& entry, const ItemPtr& record, const Callback<Grid&>& onTap) {
    // A place that already has a slot keeps it and only gets the new record and tap handler, so
    // replacing a piece takes nothing more from the pool.
    if (!entry.grid) {
        Grid& grid = PoolManager::take(TYPE_GRID);
        entry.node->addChild(grid);
        grid.node().setPos(entry.node->find<Node>("imgGrid").getPos());
        entry.grid = grid;
    }
    entry.grid->SetActive(true);
    entry.grid->onInit(record);
    entry.grid->click = onTap;
}

void WornSlots::giveBack(Entry& entry) {
    // The entry is emptied before the push, so giving back an empty place does nothing and a slot
    // is not returned twice.
    if (const Ref<Grid> grid = std::exchange(entry.grid, {})) PoolManager::push(TYPE_GRID, *grid);
}

} // namespace jade
