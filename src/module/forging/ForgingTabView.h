#pragma once

#include "component/PooledSlot.h"
#include "component/UIBase.h"
#include "engine/core/Color.h"
#include "store/ItemRecord.h"

namespace jade {

class AttrRow;

/// What the forging window asks of each of its four tabs. A tab keeps the pieces it was handed until it is
/// cleared; the window tells it when one of them has left its store.
class ForgingTabView : public UIBase {
public:
    virtual void onInit() = 0;
    /// Takes a piece that the picker has picked.
    virtual void updateEquip(const ItemPtr& record) = 0;
    /// Without `visible` the pieces are forgotten as well and the tab is emptied; with it only what is
    /// drawn is cleared, ahead of drawing a piece again.
    virtual void recovery(bool visible = false) = 0;
    /// Gives the item slots back to their pool.
    virtual void recoveryGrid() = 0;
    /// The pieces held: one, or on the transfer tab the source and the target. Absent ones are null.
    virtual ItemList getSelectEquipData() const = 0;
    /// Lets go of each held piece for which `isPresent` is false.
    virtual void dropMissing(const std::function<bool(const ItemRecord&)>& isPresent) = 0;
    virtual void updateMimbus(std::int64_t) {}

    void show() { node().SetActive(true); }
    void hide() { node().SetActive(false); }

protected:
    /// The colour of a price that the player can pay, and of one that he cannot.
    static constexpr Color normalColor = Color::rgb(0xD9C78F);
    static constexpr Color shortColor = Color::rgb(0xFF0000);
    static Color costColor(bool isCovered) { return isCovered ? normalColor : shortColor; }
    /// Coins are covered by the money or the bound money, each on its own.
    static bool coinsCover(std::int64_t cost);
    static bool ingotsCover(std::int64_t cost);
    /// Shows a price in coins or else in ingots on "consumeGoldText" and "goldNumText", for the first of the
    /// two that is above 0.
    void showCoinsOrIngots(std::int64_t coins, std::int64_t ingots);

    /// Puts a piece in the slot, which is taken from the pool when none is held.
    void showIn(PooledSlot& slot, std::string_view container, const ItemPtr& piece);
    /// A result effect over the container, which goes back to its pool when it has played.
    void playEffect(std::string_view container, std::string_view sheet);

    /// The lines of what a piece gives now, from its attributes and the rows of its current and next levels
    /// (the current row is null at level 0). The arrows are all hidden.
    void showNowAttributes(const ItemRecord& piece, const AttrRow* current, const AttrRow* next);
    /// The lines of what it would give at the next level, with an arrow beside each that rises.
    void showNextAttributes(const ItemRecord& piece, const AttrRow* current, const AttrRow& next);
    void hideNextAttributes();
    /// The level bar: "slider/value" and the fill of "slider/sliderValue". A piece that cannot take a level
    /// shows an empty bar.
    void showLevelBar(int level, int most);

    /// The piece as its store holds it now: a worn one by its place, a bag one by its key. Null when it has
    /// gone.
    static ItemPtr readAgain(const ItemRecord& piece);
};

/// A tab that shows one piece, in one item slot in "gridContainer".
class OnePieceTab : public ForgingTabView {
public:
    void recoveryGrid() override { slot_.release(); }
    ItemList getSelectEquipData() const override { return {record_}; }
    /// Empties the tab when its piece has gone.
    void dropMissing(const std::function<bool(const ItemRecord&)>& isPresent) override {
        if (record_ && !isPresent(*record_)) recovery(false);
    }
    /// Draws the piece again as its store now holds it; nothing when it has gone.
    void refreshEquip();

protected:
    /// The first step of `updateEquip`: clears what is drawn, keeps the piece and puts it in the slot. False
    /// when there is none, and then the slot is given back.
    bool take(const ItemPtr& record);

    ItemPtr record_;
    PooledSlot slot_;
};

} // namespace jade
