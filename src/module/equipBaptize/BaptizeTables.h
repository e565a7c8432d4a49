#pragma once

#include "store/ItemTables.h"

#include <fmt/format.h>

namespace jade {

/// The highest values that washing gives a piece. An attribute whose cap is 0 is not washed.
struct BaptizeMaxRow : AttrRow {
    std::string name;
    ROW_FIELDS_WITH_BASE(AttrRow, name)
};

/// The bonus of a set of washed pieces, by wash level.
struct BaptizeSuitAttrRow : AttrRow {
    std::string name;
    ROW_FIELDS_WITH_BASE(AttrRow, name)
};

/// The wash totals of one area at which its pieces reach the levels 1 to 9.
struct BaptizeLvRow {
    std::string name;
    std::vector<std::int64_t> need;
    ROW_FIELDS(name, need)
};

/// One roll of a wash or a break-down: the chance out of 10000, then the least and the most amount. A
/// table writes a roll that never happens as 0, or leaves it out.
struct BaptizeRoll {
    int chance = 0;
    std::int64_t least = 0;
    std::int64_t most = 0;

    bool rolls() const { return chance > 0; }

    static BaptizeRoll fromLiteral(const Literal& value) {
        if (value.isNumber() && value.integer() == 0) return {};
        const auto elements = value.elements();
        if (!value.isTable() || elements.size() != 3) value.failExpecting("0 or { chance, least, most }");
        return {static_cast<int>(elements[0].value.integer()), elements[1].value.integer(),
                elements[2].value.integer()};
    }
};

/// What the first wash of a piece rolls: a cell for each washed attribute.
struct BaptizeAttrFirstRow {
    std::string itemId, name;
    int num = 1;
    BaptizeRoll wufangMin, wufangMax, mofangMin, mofangMax, wugongMin, wugongMax, mogongMin, mogongMax,
        daogongMin, daogongMax, baokang, baomian, xingyun;
    ROW_FIELDS(itemId, name, num, wufangMin, wufangMax, mofangMin, mofangMax, wugongMin, wugongMax, mogongMin,
               mogongMax, daogongMin, daogongMax, baokang, baomian, xingyun)
};

/// What every later wash rolls: one cell for both halves of a pair.
struct BaptizeAttrNormalRow {
    std::string itemId, name;
    int num = 1;
    BaptizeRoll wufang, mofang, wugong, mogong, daogong, baokang, baomian, xingyun;
    ROW_FIELDS(itemId, name, num, wufang, mofang, wugong, mogong, daogong, baokang, baomian, xingyun)
};

/// What breaking a piece down gives.
struct EquipResolveRow {
    std::string name, blackItem, starItem;
    int blackBind = 0, starBind = 0;
    BaptizeRoll resolveBlack, resolveStar;
    ROW_FIELDS(name, blackItem, blackBind, resolveBlack, starItem, starBind, resolveStar)
};

namespace excel {
inline constexpr Table<std::string, BaptizeMaxRow> equipBaptizeMax{"equip/equipBaptize/equipBaptizeMax"};
inline constexpr Table<int, BaptizeSuitAttrRow> equipBaptizeSuitAttr{
    "equip/equipBaptize/equipBaptizeSuitAttr"};
inline constexpr Table<std::string, BaptizeLvRow> equipBaptizeLv{"equip/equipBaptize/equipBaptizeLv"};
inline constexpr Table<std::string, BaptizeAttrFirstRow> equipBaptizeAttrFirst{
    "equip/equipBaptize/equipBaptizeAttrFirst"};
inline constexpr Table<std::string, BaptizeAttrNormalRow> equipBaptizeAttrNormal{
    "equip/equipBaptize/equipBaptizeAttrNormal"};
inline constexpr Table<std::string, EquipResolveRow> equipResolve{"equip/equipBaptize/equipResolve"};
} // namespace excel

inline std::string baptizeMaxKey(const EquipItemRow& piece) {
    return fmt::format("baptizeMax_{}_{}_{}", piece.jobId, piece.areaOfBody, piece.rebirth);
}

} // namespace jade
