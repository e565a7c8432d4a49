#pragma once

#include "utils/Table.h"

namespace jade {

/// One reminder. The n-th flag of the server's list belongs to the n-th row.
struct RedPointRow {
    enum class ShowType { Dot, Effect };

    std::string name;
    /// The feature that it belongs to.
    std::string openKey;
    /// From the canvas to the nodes that get a marker; empty for none.
    std::string path1, path2, path3, path4, path5;
    /// Its button on the main screen; empty for none.
    std::string prefabId;
    int showArea = 0;
    /// With Effect, the marker on `path1` is the looping effect `effectId`.
    ShowType showType = ShowType::Dot;
    std::string effectId;
    ROW_FIELDS(name, openKey, path1, path2, path3, path4, path5, prefabId, showArea, showType, effectId)

    /// Those that are not empty.
    std::vector<std::string> paths() const {
        std::vector<std::string> all{path1, path2, path3, path4, path5};
        std::erase(all, "");
        return all;
    }
};

namespace excel {
inline constexpr Table<int, RedPointRow> redPoint{"redPoint"};
}

} // namespace jade
