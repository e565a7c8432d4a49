#pragma once

#include "engine/core/Color.h"
#include "engine/core/Context.h"
#include "store/ItemTables.h"
#include "store/Suits.h"
#include "wire/Forward.h"

namespace jade {

/// The stacks of one store, by slot. Messages change it, so keep its records and never its iterators.
using ItemStore = std::map<std::int64_t, ItemPtr>;

struct ItemColor {
    Color color;
    std::string_view hex; ///< RRGGBBAA, for `colored`.
};

/// A washed attribute. `maxText` is its cap in brackets, or empty when the piece has none for it.
struct WashedLine : AttrLine {
    std::string maxText;
};

/// The bag and the two warehouses, the catalogue, and the texts that describe a piece.
class BagManager : public Singleton<BagManager> {
public:
    BagManager();

    // The catalogue and its vocabulary (Catalogue.cpp).

    /// Gives the item slots their look-up. Start-up calls it.
    static void init();
    /// The equipment table's row, or else the item table's, or null.
    static RowPtr<ItemRow> getItemDataById(std::string_view id);
    /// White for an unknown item.
    static ItemColor getItemColor(std::string_view id);
    /// White for an unknown quality.
    static Color colorName(int quality);
    static std::string_view colorValue(int quality);
    /// The names are empty for an unknown code.
    static std::string_view equipEnumname(int area);
    static std::string_view jobEnumname(int job);
    static std::string_view sexEnumname(int sex);
    /// The picture name of one of the four currencies; otherwise empty.
    static std::string_view getCurrencyIcon(std::string_view itemId);
    /// False for the medal and the furnace's five areas, whose pieces are raised along chains.
    static bool isNotFurnace(Area areaOfBody);
    /// The same item in the same slot, or worn in the same position.
    static bool isSameEquip(const ItemPtr& a, const ItemPtr& b);

    // The stores.

    static const ItemStore& getBagDb();
    /// Null until the server has sent the list.
    static const ItemStore* getWarehouseDb();
    static const ItemStore* getPreciousWarehouseDb();

    static ItemPtr getItemDataByIndex(std::int64_t index);
    static ItemPtr getItemDataByGrid(std::string_view grid);
    /// The stack of an item that lies in the lowest slot, and its key.
    static ItemPtr getItemById(std::string_view id);
    static std::optional<std::string> getGridId(std::string_view itemId);
    /// How many of an item the bag holds.
    static std::int64_t getPropExistTotal(std::string_view id);
    static ItemList getEquipList();
    /// Today's uses, by an item's group or id.
    static const std::map<std::string, int, std::less<>>& getBagGroupNum();

    /// The keys of the pieces of these levels that can be spent in a synthesis.
    static std::vector<std::string> getEuqipLevePeriod(int minLv, std::optional<int> maxLv = {});
    /// How many of an item can be spent in a synthesis.
    static std::int64_t getEuqipCompose(std::string_view id);

    /// Asks the server to use `cont` of a stack, at most 1023, and starts the item's cool-down.
    static void itemUse(std::string_view gridId, std::string_view itemId, std::int64_t cont);

    // For the message handlers.

    using Stacks = std::vector<BagGrid>;
    using Slots = std::vector<std::int64_t>;
    static void bagList(const Stacks& list);
    static void bagUpdate(const Stacks& updateList, const Slots& delList);
    static void warehouseList(const Stacks& list);
    static void warehouseUpdate(const Stacks& updateList, const Slots& delList);
    static void PreciouswarehouseList(const Stacks& list);
    static void PreciouswarehouseUpdate(const Stacks& updateList, const Slots& delList);
    /// An empty list means "unchanged".
    static void bagGroupNum(const std::vector<server::GroupUse>& groupNum);
    static void setNewDayBagGroupNum();
    static void cleanUp();

    // The attributes of a piece (AttributeTexts.cpp). What a table has no row for adds nothing.

    /// The base attributes and, unless `itemTip`, what strengthening and spirit add.
    static AttrRow equipAttr(const ItemRecord& data, bool itemTip = false);
    static AttrLines itemTipStr(const ItemRecord& data);
    static AttrLines strengAttr(const ItemRecord& data);
    static AttrLines ghostAttr(const ItemRecord& data);
    /// Absent for a record without upgrade state.
    static std::optional<std::vector<WashedLine>> getBaptizeAttr(const ItemRecord& itemData);

    // The suits (SuitTexts.cpp). `equipList` is the wearer's, and null for the player's own. A tip is absent
    // for a piece that is not of its suit.

    static std::optional<WashSuitBonus> getBaptizeSuitAttr(std::string_view equipId,
                                                           const ItemList* equipList);
    /// The tier that the wearer has reached, or else the highest that this piece could count for.
    static std::optional<SuitTip> getShen(std::string_view equipId, const ItemList* equipList, Job job);
    /// Absent until the first tier is met.
    static std::optional<GodSuitProgress> shenButton(const ItemList* equipList = nullptr,
                                                     std::optional<Job> job = {});
    /// Pieces are counted only for the tips of a piece that somebody wears.
    static std::optional<SuitTip> getEpicSuit(std::string_view equipId, const ItemList* equipList, Job job,
                                              bool isWorn);
    static EpicSuitProgress epicSuitButton(const ItemList* equipList = nullptr, std::optional<Job> job = {});

private:
    ItemStore bagDb_;
    std::optional<ItemStore> warehouseDb_;
    std::optional<ItemStore> preciouswarehouseDb_;
    std::map<std::string, int, std::less<>> groupNumList_;
};

} // namespace jade
