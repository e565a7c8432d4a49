#pragma once

#include "utils/Table.h"

#include <cstdint>
#include <string>

namespace jade {

/// A war god: its tab's label, the stats and pieces that the window shows, and the monster that fights. The
/// unlock rules and the price are the server's.
struct ZhanshenRow {
    std::string name; ///< The label's picture under "UI/Mars/".
    std::string condition, desc;
    int loginDay = 0, vipLv = 0;
    std::int64_t gold = 0;
    std::int64_t life = 0, attack = 0, defense = 0, recover = 0, zhandouli = 0;
    std::string equip1, equip2, equip3, equip4, equip5;
    std::string monsterId; ///< Its playerMonster row dresses the figure.
    ROW_FIELDS(name, condition, desc, loginDay, vipLv, gold, life, attack, defense, recover, zhandouli,
               equip1, equip2, equip3, equip4, equip5, monsterId)
};

namespace excel {
inline constexpr Table<int, ZhanshenRow> Zhanshen{"Zhanshen"};
}

} // namespace jade
