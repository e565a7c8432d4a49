#pragma once

#include "engine/core/Failure.h"
#include "manager/PoolManager.h"

namespace jade {

/// The cells of one list, taken from a pool and given back to it. A cell that has a `clearData()` gives up
/// what it has borrowed there, on its way back.
///
///     CellList<MailItem> mails_{TYPE_MAIL_ITEM};
///     ...
///     mails_.fill(content, inbox);
template <class T>
class CellList {
public:
    explicit CellList(const PoolType<T>& type) : type_(type) {}

    /// One more cell, as the last child of `parent`.
    T& add(Node& parent) {
        T& cell = PoolManager::take(type_);
        parent.addChild(cell);
        cells_.emplace_back(cell);
        return cell;
    }
    /// Replaces the cells with one for each record, which its `onInit` is given.
    template <class Records>
    void fill(Node& parent, const Records& records) {
        clear();
        for (const auto& record : records) add(parent).onInit(record);
    }
    /// Adds cells at the end, or gives the last ones back. The others keep their places.
    void resize(Node& parent, std::size_t count) {
        while (size() < count) add(parent);
        while (size() > count) {
            giveBack(cells_.back());
            cells_.pop_back();
        }
    }
    void remove(T& cell) {
        if (std::erase(cells_, &cell) > 0) giveBack(cell);
    }
    /// The last cell goes back first, so that a list filled again at once takes each cell back for the same
    /// place, where it may still show the same record.
    void clear() {
        const std::vector<Ref<T>> cells = std::exchange(cells_, {});
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) giveBack(*cell);
    }

    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    T& at(std::size_t index) const { return *cells_.at(index); }
    /// A snapshot, which stays good while the list is changed.
    std::vector<T*> cells() const {
        std::vector<T*> alive;
        for (const Ref<T>& cell : cells_)
            if (cell) alive.push_back(cell.get());
        return alive;
    }

private:
    void giveBack(const Ref<T>& cell) const {
        if (!cell) return;
        if constexpr (requires { cell->clearData(); }) cell->clearData();
        PoolManager::push(type_, *cell);
    }

    PoolType<T> type_;
    std::vector<Ref<T>> cells_;
};

/// The cells of a short list that has no pool: they are made as they are needed, and spare ones are hidden.
template <class T>
class KeptCells {
public:
    /// Shows the first `count` cells, which may still hold what they showed before.
    void show(Node& parent, std::size_t count) {
        while (cells_.size() < count) parent.addChild(*cells_.emplace_back(T::create()));
        for (std::size_t index = 0; index < cells_.size(); ++index) cells_[index]->SetActive(index < count);
    }
    T& at(std::size_t index) const { return *cells_.at(index); }

private:
    std::vector<Ref<T>> cells_;
};

/// The rows of a list that are too simple for a class of their own: copies of a hidden node of the window's
/// template, made beside it as they are needed and then used again.
///
///     lines_ = RowList(find<Node>("lines/line"));
///     ...
///     lines_.clear();
///     for (const Attribute& each : attributes) lines_.add().find<Text>("name").setText(each.name);
class RowList {
public:
    RowList() = default;
    /// Hides the original, which is never a row itself.
    explicit RowList(Node& original);

    /// The next row, shown. It is named by its number, from 1, and may still hold what it showed before.
    Node& add();
    /// Hides every row.
    void clear();

    std::size_t size() const { return used_; }
    Node& at(std::size_t index) const;

private:
    Ref<Node> original_;
    std::vector<Ref<Node>> rows_;
    std::size_t used_ = 0;
};

} // namespace jade
