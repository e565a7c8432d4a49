#pragma once

#include "store/StrengthenManager.h"

namespace jade {

/// One way to grow stronger. Its key is its tab times 100, plus its place there.
struct StrengthenRow {
    int tab = 0;
    std::string desc; ///< The title of its tab.
    std::string name;
    int star = 0;
    StrengthenManager::OpenType openType = StrengthenManager::TYPE_OPEN;
    OpenData openData;
    ROW_FIELDS(tab, desc, name, star, openType, openData)
};

namespace excel {
inline constexpr Table<int, StrengthenRow> strengthen{"strengthen"};
}

} // namespace jade
