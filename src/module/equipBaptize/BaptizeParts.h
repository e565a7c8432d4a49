#pragma once

#include "component/PooledSlot.h"
#include "component/UIBase.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"

namespace jade {

/// Six lines of stored washed values and six of a result or a preview, each drawn in PROPERTY order.
class EquipAttr : public Cell<EquipAttr> {
public:
    static constexpr auto uiPath = "UI/Prefab/EquipBaptize/EquipAttr";
    static constexpr int lineCount = 6;

    void onInit();
    void viewBaseAttr(const BaptizeLines& lines);
    /// With a rise mark and an effect on each line that rose, a fall mark on each that fell. Without
    /// `effects` the rises play nothing.
    void viewResultAttr(const BaptizeLines& lines, bool effects = true);
    void hideBaseAttr();
    void hideResultAttr();
    void setResultTitle(std::string_view text);

    /// The shown lines, in order, for a drawing that must look elsewhere. Each with its attribute's name.
    static std::vector<std::pair<std::string, const BaptizeLine*>> inOrder(const BaptizeLines& lines);
    /// "物理防御：" and "10-20", or "1.5%" for a rate.
    static std::string nameText(const BaptizeLine& line);
    static std::string valueText(const BaptizeLine& line);
};

/// The two stone toggles under "ExpendItemGroup" of a view, 1 for black ore and 2 for star ore.
class StoneGroup {
public:
    static std::string toggle(int kind);
    /// Kind 1 on, and both named by the catalogue.
    static void init(UIBase& view);
    static void choose(UIBase& view, int kind);
    /// "x" and the count in the bag, red when there is none.
    static void writeTotals(UIBase& view);
};

/// The place of one piece, which shows it in an item slot borrowed from the pool.
class EquipGrid : public Cell<EquipGrid> {
public:
    static constexpr auto uiPath = "UI/Prefab/EquipBaptize/EquipGrid";

    void onInit();
    void setId(int id) { id_ = id; }
    void setClickCB(Callback<int> callback) { clickCB_ = std::move(callback); }
    void viewGridEquip(std::string_view itemId, const ItemPtr& record);
    /// Draws the piece as its store holds it now, and gives that record; null when nothing is shown or the
    /// piece has gone. What `getData` gives stays the record that was shown.
    ItemPtr updateGridEquip();
    void hideGridEquip();
    bool isExistItem() const { return existItem_; }
    const ItemPtr& getData() const { return data_; }

private:
    void onBackground();

    bool existItem_ = false;
    ItemPtr data_;
    int id_ = 0;
    Callback<int> clickCB_;
    PooledSlot slot_;
};

} // namespace jade
