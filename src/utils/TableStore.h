#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "utils/Table.h"

namespace jade {

/// Holds the configuration tables that were loaded, and the server's overrides of them. Features read tables
/// through `Table`. A name is a path below excel/ without the extension: "Define", "marketAct/Mgr".
class TableStore : public Singleton<TableStore> {
public:
    /// Sorted.
    static std::vector<std::string> shippedNames();
    /// A table as it stands now, overrides included, for readers that have no row struct. Throws when no
    /// such table ships.
    static Literal literal(std::string_view name);

    /// Merges `rows` into the shipped table, in place of any earlier override: a new key gets its row whole,
    /// and under a known key only the given fields are replaced. Throws, and changes nothing, when no such
    /// table ships or the result does not fit a row struct through which the table was read. When the misfit
    /// shows only at a later first reading, the override is dropped then, with one error line.
    static void applyOverride(std::string_view name, const Literal& rows);
    static void resetToShipped(std::string_view name);
    static void resetAllToShipped();

    const std::shared_ptr<const detail::TableRows>& rowsOf(std::string_view name,
                                                           const detail::TableShape& shape);

private:
    /// A table as read through one row struct.
    struct View {
        detail::TableShape shape;
        std::shared_ptr<const detail::TableRows> rows;
    };
    /// A table that was asked for. Its text is parsed again whenever a view is made, rather than kept: only
    /// the rows stay in memory.
    struct Loaded {
        /// The server's rows, as it sent them.
        std::optional<Literal> override;
        std::vector<View> views;

        /// The shipped table with the override merged in.
        Literal current(std::string_view name) const;
        void replace(std::string_view name, std::optional<Literal> override);
    };

    Loaded& load(std::string_view name);

    StringMap<Loaded> tables_;
};

} // namespace jade
