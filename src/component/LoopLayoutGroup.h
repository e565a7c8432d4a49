#pragma once

#include "component/InstantController.h"

#include <deque>
#include <map>

namespace jade {

/// A long vertical list of equal rows, shown with only a page's worth of items and three more: the item that
/// scrolls out at one edge becomes the row that comes in at the other.
///
///     list_ = LoopLayoutGroup::create<RankItem>(find<Node>("ranks"), 64, 0, {this, &Ranking::fillRow});
///     list_->setMaxCarp(ranks_.size());
///     list_->resetLayoutGroup();
///
/// The list places the rows and sizes the content itself, so the content must have no layout of its own.
class LoopLayoutGroup final : public ScriptBehaviour {
public:
    /// `fillRow` gets an item that has just been placed, and the row that it now shows, counted from 1. The
    /// list takes the place of the scroll view's listeners.
    template <class Item>
    static LoopLayoutGroup& create(Node& scrollView, float cellSize, float spacing,
                                   std::type_identity_t<Callback<Item&, int>> fillRow,
                                   std::optional<PoolType<Item>> pool = {}) {
        Items items;
        items.make = [pool]() -> Component& { return pool ? PoolManager::take(*pool) : Item::create(); };
        items.fill = [fillRow](Component& item, int row) { fillRow(static_cast<Item&>(item), row); };
        if (pool)
            items.park = [pool](Component& item) { PoolManager::push(*pool, static_cast<Item&>(item)); };
        return scrollView.addComponent<LoopLayoutGroup>(cellSize + spacing, std::move(items));
    }

    /// The first row's distance from the content's top left corner; the rows keep as much from its right
    /// edge.
    void setPadding(float left, float top) { padding_ = {left, top}; }
    /// The number of rows. Reset the list after it has changed.
    void setMaxCarp(std::size_t rows) { maxCap_ = static_cast<int>(rows); }
    /// Shows the list from the top. The items at hand are filled at once, and missing ones follow over
    /// frames.
    void resetLayoutGroup();
    /// Hides every row, and ignores scrolling until the next reset. The items stay at hand, unless `toPool`.
    void stopLayoutGroup(bool toPool = false);

    /// The items in use, by their rows.
    template <class Item>
    std::map<int, Ref<Item>> getItemList() const {
        std::map<int, Ref<Item>> items;
        int row = beginIndex_;
        for (const Ref<Component>& item : shown_) items[row++] = dynamic_cast<Item&>(*item);
        return items;
    }

    /// What the list needs to know of its item class.
    struct Items {
        std::function<Component&()> make;
        std::function<void(Component&, int)> fill;
        std::function<void(Component&)> park;
    };
    LoopLayoutGroup(float pitch, Items items) : pitch_(pitch), items_(std::move(items)) {}

private:
    enum class Direction { Above, Below };

    void Awake() override;
    void addItem();
    void onScrolled();
    /// Places and fills the next row on one side, with a spare item or the one from the other end.
    void updateLayoutGroup(Direction direction);
    int rowAt(float y) const;
    int endIndex() const { return beginIndex_ + static_cast<int>(shown_.size()) - 1; }
    int loopItemCount() const;

    float pitch_;
    Items items_;
    Ref<Node> content_;
    float viewSize_ = 0;
    Vec2 padding_{0};
    int maxCap_ = 0;

    /// The items of the rows from `beginIndex_` on.
    std::deque<Ref<Component>> shown_;
    int beginIndex_ = 1;
    std::deque<Ref<Component>> spares_;
    InstantController creator_;
};

} // namespace jade
