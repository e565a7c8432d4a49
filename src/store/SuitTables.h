#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

namespace jade {

/// A tier of a suit, and its bonus. The keys are "ZS_1" for the god suit and "ZS_BAI_1" for the epic suit.
struct SuitRow : AttrRow {
    struct Offset {
        float x = 0, y = 0;
        ROW_FIELDS(x, y)
    };

    std::string name;
    std::string tipdes; ///< The short label in a list of tiers.
    std::string desc;
    std::string icon;     ///< Under UI/Icon/suitIcon/.
    std::string effectId; ///< Loops beside the wearer's name, at `effectPos` from the icon.
    Offset effectPos;
    int totalNum = 0;  ///< The pieces needed.
    int shenNum = 0;   ///< The rebirth from which a god piece counts; with 0, none does.
    int nomarlNum = 0; ///< The same for an ordinary piece.
    ROW_FIELDS_WITH_BASE(AttrRow, name, tipdes, desc, icon, effectId, effectPos, totalNum, shenNum, nomarlNum)
};

struct SuitBodyRow {
    std::map<int, int> tableval; ///< Has an entry for each area of the suit.
    ROW_FIELDS(tableval)
};

namespace excel {
inline constexpr Table<std::string, SuitRow> equipShenSuit{"equip/equipShenSuit"};
inline constexpr Table<std::string, SuitBodyRow> equipSuitBody{"equip/equipSuitBody"};
} // namespace excel

} // namespace jade
