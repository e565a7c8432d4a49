#pragma once

#include "engine/core/Context.h"
#include "wire/Forward.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace jade {

/// The game server's overrides of the configuration tables. Each zone's are kept in the data folder under a
/// stamp, so a table is asked for only when it has changed.
class UpdateExcel : public Singleton<UpdateExcel> {
public:
    /// Takes the names and stamps of the tables that the zone overrides.
    static void init(const server::marketActMgrCnfList& message);
    /// Takes the rows of one table. Rows that cannot be used change neither the table nor the cache.
    static void update(std::string_view name, std::int64_t stamp, std::string_view cnf);
    /// Merges the zone's cached override into the table. False when there is none that can be used.
    static bool requireExcel(std::string_view name);

private:
    /// Drops the overrides of another zone.
    void followZone();

    std::optional<int> zone_;
};

} // namespace jade
