#pragma once

#include "component/Grid.h"
#include "store/Enums.h"
#include "store/ItemRecord.h"

namespace jade {

/// The 22 places of worn pieces that the role tab and the view of another player share, each a node of the
/// template with an `imgGrid` marker, and the item slots that are borrowed for what is worn there.
class WornSlots {
public:
    struct Place {
        std::string_view itemKey;
        Area areaId;
        int posId;
    };
    static const std::array<Place, 22>& places();

    /// Finds the nodes below `root`.
    void bind(Node& root);
    /// Shows what the list holds, after giving back what was shown.
    void fill(const ItemList& worn, const Callback<Grid&>& onTap);
    /// Shows or replaces the pieces at the places of the records.
    void update(const ItemList& changed, const Callback<Grid&>& onTap);
    /// Empties the places of the records.
    void remove(const ItemList& removed);
    /// Every slot goes back to the pool.
    void recoveryItem();
    void setVisible(bool visible);
    /// The slot at a place, or null.
    Grid* slotAt(Area area, int position) const;

private:
    struct Entry {
        Place place;
        Ref<Node> node;
        Ref<Grid> grid;
    };
    Entry* entryOf(const ItemRecord& record);
    void put(Entry& entry, const ItemPtr& record, const Callback<Grid&>& onTap);
    static void giveBack(Entry& entry);

    std::vector<Entry> entries_;
};

} // namespace jade
