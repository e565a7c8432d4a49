/*
 * Parses shipped tables, merges the server's rows into them and turns the result into typed rows,
 * which are cached per table and row type. A first reading through a type builds its view; a
 * changed override rebuilds the views that exist. The merged text form is made afresh each time,
 * so only the override and the views are state. Failures travel as exceptions that carry the
 * table's name.
 */
#include "utils/TableStore.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/io/Resources.h"
#include "utils/TableLiteral.h"

namespace jade {
namespace {

using detail::TableRows;
using detail::TableShape;

constexpr std::string_view folder = "excel";
constexpr std::string_view extension = ".table";

Literal readShipped(std::string_view name) {
    Literal table = TableLiteral::parseResource(fmt::format("{}/{}", folder, name));
    ensure(table.isTable(), "there is no table {}", name);
    return table;
}

// Rows are pushed in the order of the table's entries, next to a table of the same keys whose
// values are mere markers. Entries with equal values share one row object, so readRow runs once
// for each distinct value.
std::shared_ptr<const TableRows> readRows(std::string_view name, const Literal& table,
                                          const TableShape& shape,
                                          UnknownFields unknown = UnknownFields::Ignored) {
    auto result = std::make_shared<TableRows>();
    std::vector<Literal::Entry> keys;
    keys.reserve(table.entries().size());
    std::unordered_map<Literal, std::shared_ptr<const void>, Literal::Hash> distinct;
    for (const Literal::Entry& entry : table.entries()) {
        keys.push_back({entry.key, true});
        try {
            shape.checkKey(entry.key);
        } catch (const Failure& failure) {
            fail("{}, among the keys: {}", name, failure.what());
        }
        try {
            auto& row = distinct[entry.value];
            if (!row) row = shape.readRow(entry, unknown);
            result->rows.push_back(row);
        } catch (const Failure& failure) {
            // Nothing is put between the name and the message, so a separator has to come from the
            // row reader.
            fail("{}{}", name, failure.what());
        }
    }
    result->keys = Literal::table(std::move(keys));
    return result;
}

/// The entries of `base`, with those of `changes` in place of theirs.
Literal overlaid(const Literal& base, std::span<const Literal::Entry> changes) {
    // The changes go last: the merge relies on Literal::table letting the later of two equal keys
    // win.
    std::vector<Literal::Entry> entries(base.entries().begin(), base.entries().end());
    entries.insert(entries.end(), changes.begin(), changes.end());
    return Literal::table(std::move(entries));
}

// Merges one level deep. With [5] = { a = 1, b = 2 } shipped, the change [5] = { b = 3 } gives { a
// = 1, b = 3 }, but a table inside a field is replaced whole. If either side is not a table, the
// new row stands as it came.
Literal merged(const Literal& shipped, const Literal& rows) {
    std::vector<Literal::Entry> changes;
    for (const auto& [key, row] : rows.entries()) {
        const Literal& old = key.isText() ? shipped[key.text()] : shipped[key.integer()];
        changes.push_back({key, old.isTable() && row.isTable() ? overlaid(old, row.entries()) : row});
    }
    return overlaid(shipped, changes);
}

std::string missingRow(std::string_view table, const Literal& key) {
    return fmt::format("the table {} has no row {}", table, TableLiteral::writeValue(key));
}

} // namespace

std::vector<std::string> TableStore::shippedNames() {
    std::vector<std::string> names = Resources::instance().list(folder, extension);
    // Cuts the folder and its slash, so "excel/marketAct/Mgr" becomes "marketAct/Mgr", the form
    // that the other methods take.
    for (std::string& name : names) name.erase(0, folder.size() + 1);
    return names;
}

// Parses the shipped text on each call, so a caller that reads often should keep the result.
Literal TableStore::literal(std::string_view name) {
    return instance().load(name).current(name);
}

void TableStore::applyOverride(std::string_view name, const Literal& rows) {
    instance().load(name).replace(name, rows);
}

void TableStore::resetToShipped(std::string_view name) {
    auto& tables = instance().tables_;
    // Looks the name up without load(), so no record is added. The loop in resetAllToShipped
    // depends on this, as it walks the same map.
    if (const auto found = tables.find(name); found != tables.end() && found->second.override)
        found->second.replace(name, std::nullopt);
}

void TableStore::resetAllToShipped() {
    for (const auto& [name, table] : instance().tables_) resetToShipped(name);
}

// The reference points into the table's views, which a first reading through another type or a
// replace can move. Copy the shared pointer to keep the rows; a copy goes on showing the old rows
// after an override changes.
const std::shared_ptr<const TableRows>& TableStore::rowsOf(std::string_view name, const TableShape& shape) {
    Loaded& table = load(name);
    for (const View& view : table.views)
        if (view.shape.type == shape.type) return view.rows;

    std::shared_ptr<const TableRows> rows;
    try {
        rows = readRows(name, table.current(name), shape);
    } catch (const Failure& failure) {
        // Without an override the shipped table itself is at fault, and the caller gets the
        // failure.
        if (!table.override) throw;
        Log::error("dropped the server's override of {}", failure.what());
        // Rebuilds the views made earlier from the shipped rows, so that all types see the same
        // contents. The failed type has no view yet and is read again below.
        table.replace(name, std::nullopt);
        rows = readRows(name, readShipped(name), shape);
    }
    table.views.push_back({shape, std::move(rows)});
    return table.views.back().rows;
}

// Finds or makes the record only; no text is read here.
TableStore::Loaded& TableStore::load(std::string_view name) {
    if (const auto found = tables_.find(name); found != tables_.end()) return found->second;
    // A name that no table ships stays without views: each reading of it throws.
    return tables_.emplace(name, Loaded{}).first->second;
}

Literal TableStore::Loaded::current(std::string_view name) const {
    Literal shipped = readShipped(name);
    return override ? merged(shipped, *override) : shipped;
}

void TableStore::Loaded::replace(std::string_view name, std::optional<Literal> rows) {
    // Everything that can fail comes before the first change.
    const Literal contents = rows ? merged(readShipped(name), *rows) : readShipped(name);
    std::vector<View> fresh;
    for (const View& view : views) fresh.push_back({view.shape, readRows(name, contents, view.shape)});
    views = std::move(fresh);
    override = std::move(rows);
}

const std::shared_ptr<const TableRows>& detail::rowsOf(std::string_view table, const TableShape& shape) {
    return TableStore::instance().rowsOf(table, shape);
}

void detail::checkShippedRows(std::string_view table, const TableShape& shape) {
    // The rows are dropped, as only the failure matters. Overrides play no part, and fields
    // unknown to the row type are refused here, while normal reading ignores them.
    readRows(table, readShipped(table), shape, UnknownFields::Refused);
}

void detail::throwNullRow(const std::type_info& type) {
    fail("used a {} that its table does not have", typeName(type));
}

void detail::throwMissingRow(std::string_view table, const Literal& key) {
    throw Failure(missingRow(table, key));
}

void detail::logMissingRow(std::string_view table, const Literal& key) {
    Log::write(LogLevel::Error, missingRow(table, key));
}

} // namespace jade
