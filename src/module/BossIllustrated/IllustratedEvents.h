#pragma once

#include "manager/Event.h"
#include "wire/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jade {

/// The handbook data of one series, as the server sends it.
struct TujianData {
    std::vector<std::string> tujianIdList; ///< The row of each entry's current level.
    std::vector<int> tujianstateList;      ///< In the same order.
    std::vector<std::int64_t> attrIdList;  ///< The set bonuses reached, by row of the class's table.
    AttrBlock totalAttr;
    int tab = 0;
};

} // namespace jade

namespace jade::events {

inline constexpr Event<> openIllustratedPanel{"[Illustrated]openIllustratedPanel"};
inline constexpr Event<> closeIllustratedPanel{"[Illustrated]closeIllustratedPanel"};
/// The server's data, for the message module.
inline constexpr Event<TujianData> S_BosstujianInfo{"[Illustrated]S_BosstujianInfo"};
// For the window, once the model holds the data; in this order.
inline constexpr Event<> updateTotalAttr{"[Illustrated]updateTotalAttr"};
inline constexpr Event<> updateItem{"[Illustrated]updateItem"};
inline constexpr Event<> updateFetterList{"[Illustrated]updateFetterList"};
/// A level-up went through.
inline constexpr Event<> playIllustratedEffect{"[Illustrated]playEffect"};

} // namespace jade::events
