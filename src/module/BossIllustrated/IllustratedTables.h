#pragma once

#include "store/Attributes.h"
#include "utils/Literal.h"
#include "utils/Table.h"

#include <string>
#include <vector>

namespace jade {

/// A series of the handbook: its tab's label.
struct UiShowNumRow {
    std::string name;
    int number = 0; ///< The bosses in it.
    ROW_FIELDS(name, number)
};

/// What the next step of an entry takes. The last level's list holds a bare 0, read as no item.
struct HandbookCost {
    std::string itemId;
    std::int64_t cnt = 0;

    static HandbookCost fromLiteral(const Literal& value);
};

/// One boss of the handbook at one level for one class. Of its attribute columns only the one that `attName`
/// names is other than 0.
struct HandbookRow : AttrRow {
    std::string name;
    std::string bossid;
    int tab = 0;
    int index = 0; ///< Its place in the series.
    std::string handBookType;
    int job = 0;
    int level = 0;
    int stage = 0; ///< 0 before activation.
    int star = 0;
    std::string attName;
    std::int64_t nextAttr = 0;
    std::string nextId; ///< "" on the last level.
    std::vector<HandbookCost> consumeid;
    std::string symbolColor, attrColor, nameColor;
    int type = 0;
    int mapid = 0, posX = 0, posY = 0, bossmap = 0;
    ROW_FIELDS_WITH_BASE(AttrRow, name, bossid, tab, index, handBookType, job, level, stage, star, attName,
                         nextAttr, nextId, consumeid, symbolColor, attrColor, nameColor, type, mapid, posX,
                         posY, bossmap)

    /// The value of the attribute that the entry grants, at this level.
    std::int64_t value() const;
};

/// A set bonus: all bosses of a series at a stage. The client shows only its name.
struct HandBookAttrAddRow : AttrRow {
    std::string name;
    std::vector<std::string> conditions;
    ROW_FIELDS_WITH_BASE(AttrRow, name, conditions)
};

namespace excel {
inline constexpr Table<int, UiShowNumRow> uiShowNum{"Bosstujian/uiShowNum"};
inline constexpr Table<std::string, HandbookRow> handbook{"Bosstujian/handbook"};
inline constexpr Table<int, HandBookAttrAddRow> handBookAttrAddZS{"Bosstujian/handBookAttrAddZS"};
inline constexpr Table<int, HandBookAttrAddRow> handBookAttrAddFS{"Bosstujian/handBookAttrAddFS"};
inline constexpr Table<int, HandBookAttrAddRow> handBookAttrAddDS{"Bosstujian/handBookAttrAddDS"};
} // namespace excel

} // namespace jade
