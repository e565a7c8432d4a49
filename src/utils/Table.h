#pragma once

#include "utils/Row.h"

#include <iterator>
#include <typeinfo>

namespace jade {

namespace detail {

[[noreturn]] void throwNullRow(const std::type_info& type);

/// How the keys and rows of a table are read.
struct TableShape {
    const std::type_info& type;
    void (*checkKey)(const Literal&);
    std::shared_ptr<const void> (*readRow)(const Literal::Entry&, UnknownFields);
};

/// A table's contents at one moment: a row for each key. `keys` holds the keys alone, in the literal's order,
/// each to `true`: the parsed values are dropped once the rows are made, since they would double what a table
/// keeps in memory.
struct TableRows {
    Literal keys;
    std::vector<std::shared_ptr<const void>> rows;
};

const std::shared_ptr<const TableRows>& rowsOf(std::string_view table, const TableShape& shape);
void checkShippedRows(std::string_view table, const TableShape& shape);
[[noreturn]] void throwMissingRow(std::string_view table, const Literal& key);
void logMissingRow(std::string_view table, const Literal& key);

} // namespace detail

/// A row of a table, or none. The row never changes and lasts as long as it is held, also when the server
/// overrides its table. Going through a null one throws.
template <class Row>
class RowPtr {
public:
    RowPtr() = default;
    RowPtr(std::nullptr_t) {}
    explicit RowPtr(std::shared_ptr<const Row> row) : row_(std::move(row)) {}
    template <std::derived_from<Row> Derived>
    RowPtr(const RowPtr<Derived>& other) : row_(other.row_) {}

    const Row* get() const { return row_.get(); }
    const std::shared_ptr<const Row>& shared() const { return row_; }
    explicit operator bool() const { return row_ != nullptr; }
    const Row& operator*() const { return *operator->(); }
    const Row* operator->() const {
        if (!row_) [[unlikely]]
            detail::throwNullRow(typeid(Row));
        return row_.get();
    }

    /// The same row; keys whose rows are written alike share one.
    bool operator==(const RowPtr&) const = default;

private:
    template <class>
    friend class RowPtr;

    std::shared_ptr<const Row> row_;
};

/// A configuration table: the file data/excel/NAME.table (or NAME.rule), loaded on first use. Declare it
/// beside its feature in a header named *Tables.h, where the test of the shipped tables finds it:
///
///     namespace excel {
///     inline constexpr Table<std::string, ItemRow> Item{"Item"};
///     inline constexpr Table<int, MgrRow> marketActMgr{"marketAct/Mgr"};
///     }
///
///     if (const auto item = excel::Item.find(id)) show(item->name);
///     for (const auto& [id, item] : excel::Item) ...
///
/// Key is a whole-number type, an enum or std::string; or Literal, for a table that mixes numbers and texts.
/// Row is a struct with ROW_FIELDS, or any other type that such a struct's member may have.
template <class Key, class Row>
class Table {
    static constexpr bool hasTextKeys = std::is_same_v<Key, std::string>;

public:
    /// Numbers are taken at their widest, so that a wild id finds nothing in place of wrapping round.
    using KeyArg = std::conditional_t<hasTextKeys, std::string_view,
                                      std::conditional_t<std::is_integral_v<Key>, std::int64_t, Key>>;

    struct Entry {
        Key key;
        RowPtr<Row> row;
    };

    /// Walks the table in key order, as it was when the walk began.
    class Iterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<const detail::TableRows> table) : table_(std::move(table)) {}

        Entry operator*() const { return entryAt(*table_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t) const { return index_ >= table_->rows.size(); }

    private:
        std::shared_ptr<const detail::TableRows> table_;
        std::size_t index_ = 0;
    };

    constexpr explicit Table(std::string_view name) : name_(name) {}

    /// Null when the table lacks the key.
    RowPtr<Row> find(const KeyArg& key) const {
        const detail::TableRows& table = *contents();
        const auto index = indexIn(table.keys, key);
        return index ? rowAt(table, *index) : nullptr;
    }
    /// `find` for an id from the server that ought to be there: a miss also logs one error line.
    RowPtr<Row> findOrLog(const KeyArg& key) const {
        RowPtr<Row> row = find(key);
        if (!row) detail::logMissingRow(name_, plain(key));
        return row;
    }
    /// Never null: a miss throws, naming the table and the key.
    RowPtr<Row> at(const KeyArg& key) const {
        RowPtr<Row> row = find(key);
        if (!row) detail::throwMissingRow(name_, plain(key));
        return row;
    }
    bool contains(const KeyArg& key) const { return indexIn(contents()->keys, key).has_value(); }

    /// The first row, in key order, that `test(const Row&)` accepts.
    template <class Test>
    RowPtr<Row> findIf(Test test) const {
        for (const Entry& entry : *this)
            if (test(*entry.row)) return entry.row;
        return nullptr;
    }
    /// Every row in key order, for lists that index, filter or sort them.
    std::vector<RowPtr<Row>> rows() const {
        std::vector<RowPtr<Row>> result;
        for (const Entry& entry : *this) result.push_back(entry.row);
        return result;
    }
    /// The entry with the highest key. Throws when the table is empty.
    Entry last() const { return entryAt(*contents(), size() - 1); }

    std::size_t size() const { return contents()->rows.size(); }
    Iterator begin() const { return Iterator(contents()); }
    std::default_sentinel_t end() const { return {}; }
    constexpr std::string_view name() const { return name_; }

    /// Throws unless the shipped file fits Key and Row exactly, with no field left over.
    void checkShipped() const { detail::checkShippedRows(name_, shape()); }

private:
    static detail::TableShape shape() {
        return {typeid(Table), [](const Literal& key) { readAs<Key>(key); },
                [](const Literal::Entry& entry, UnknownFields unknown) -> std::shared_ptr<const void> {
                    auto row = std::make_shared<Row>();
                    RowReader::readEntry(entry, RowReader::Target(*row), unknown);
                    return row;
                }};
    }
    const std::shared_ptr<const detail::TableRows>& contents() const {
        return detail::rowsOf(name_, shape());
    }

    static auto plain(const KeyArg& key) {
        if constexpr (std::is_enum_v<Key>)
            return static_cast<std::int64_t>(key);
        else
            return key;
    }
    static std::optional<std::size_t> indexIn(const Literal& table, const KeyArg& key) {
        if constexpr (std::is_same_v<Key, Literal>)
            return key.isText() ? table.indexOf(key.text()) : table.indexOf(key.integer());
        else
            return table.indexOf(plain(key));
    }
    static RowPtr<Row> rowAt(const detail::TableRows& table, std::size_t index) {
        return RowPtr<Row>(std::static_pointer_cast<const Row>(table.rows.at(index)));
    }
    static Entry entryAt(const detail::TableRows& table, std::size_t index) {
        RowPtr<Row> row = rowAt(table, index);
        return {readAs<Key>(table.keys.entries()[index].key), std::move(row)};
    }

    std::string_view name_;
};

} // namespace jade
