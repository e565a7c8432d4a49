#pragma once

#include "engine/core/Failure.h"
#include "manager/PoolManager.h"

namespace jade {

/// The cells of one list, taken from a pool and given back to it.
///
///     CellList<MailItem> mails_{TYPE_MAIL_ITEM};
///     ...
///     mails_.clear();
///     for (const Mail& mail : inbox) mails_.add(content).onInit(mail);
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
    void remove(T& cell) {
        if (std::erase(cells_, &cell) > 0) PoolManager::push(type_, cell);
    }
    void clear() { PoolManager::clear(type_, cells_); }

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
    PoolType<T> type_;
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
