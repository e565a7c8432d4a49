#pragma once

#include "utils/Table.h"

namespace jade {

/// An item and its count: what a dig spends before gold, or what an exchange gives up.
struct DigKey {
    std::string itemId;
    std::int64_t cnt = 0;
    ROW_FIELDS(itemId, cnt)
};

/// A way to dig. The client reads only the price of one dig; the rest is the server's.
struct DigsRow {
    int count = 0;
    std::int64_t gold = 0;
    std::string name;
    DigKey item;
    ROW_FIELDS(count, gold, name, item)
};

/// A prize group: the twelve prizes that the dig page shows while the server draws from `group`.
struct DigsDataRow {
    std::string digsId, name, group;
    std::vector<int> openDay; ///< The first and the last server day; -1 for no end.
    std::vector<std::string> prize;
    ROW_FIELDS(digsId, name, group, openDay, prize)
};

/// What must hold for a row of the points shop to be listed.
struct ShopCondition {
    int type =
        0; ///< 1 server day, 2 rebirth count, 3 level, each at least `common`; any other hides the row.
    int common = 0;
    ROW_FIELDS(type, common)
};

/// A row of the points shop: a purchase for score, or with `consume` an exchange of a piece from the bag.
struct DigsShopRow {
    int index = 0; ///< The tab, 1 to 4.
    std::string itemid;
    std::int64_t num = 0;
    std::string name;
    int proffession = 0; ///< 0 for every class.
    std::int64_t score = 0;
    std::vector<ShopCondition> showCondition;
    std::vector<DigKey> consume;
    ROW_FIELDS(index, itemid, num, name, proffession, score, showCondition, consume)
};

/// A row of one of the server's weighted prize pools.
struct DigPoolRow {
    std::string itemId;
    std::int64_t cnt = 0;
    int bind = 0;
    int job = 0; ///< 0 for any class.
    int weight = 0;
    ROW_FIELDS(itemId, cnt, bind, job, weight)
};

/// The pool that the dig of a given number draws from.
struct DigGuaranRow {
    std::string group, name;
    ROW_FIELDS(group, name)
};

/// From which server day the server announces only the digs of players at a level or rebirth count.
struct DigAnnoFiltrRow {
    std::string name;
    int OpenServer = 0, level = 0, zhuan = 0;
    ROW_FIELDS(name, OpenServer, level, zhuan)
};

namespace excel {
inline constexpr Table<int, DigsRow> Digs{"digs/Digs"};
inline constexpr Table<int, DigsDataRow> DigsData{"digs/DigsData"};
inline constexpr Table<int, DigsShopRow> DigsShop{"digs/DigsShop"};
inline constexpr Table<int, DigGuaranRow> DigGuaran{"digs/DigGuaran"};
inline constexpr Table<int, DigAnnoFiltrRow> DigAnnoFiltr{"digs/DigAnnoFiltr"};
inline constexpr Table<int, DigPoolRow> Group1{"digs/Group1"};
inline constexpr Table<int, DigPoolRow> Group2{"digs/Group2"};
inline constexpr Table<int, DigPoolRow> Group3{"digs/Group3"};
inline constexpr Table<int, DigPoolRow> Group4{"digs/Group4"};
inline constexpr Table<int, DigPoolRow> Group5{"digs/Group5"};
inline constexpr Table<int, DigPoolRow> Group6{"digs/Group6"};
inline constexpr Table<int, DigPoolRow> Group7{"digs/Group7"};
inline constexpr Table<int, DigPoolRow> Group8{"digs/Group8"};
inline constexpr Table<int, DigPoolRow> Group9{"digs/Group9"};
inline constexpr Table<int, DigPoolRow> Group10{"digs/Group10"};
inline constexpr Table<int, DigPoolRow> Group11{"digs/Group11"};
inline constexpr Table<int, DigPoolRow> Group12{"digs/Group12"};
} // namespace excel

} // namespace jade
