#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

namespace jade {

/// A title of the collection: its picture under "UI/Title/" with its effect, how it is won, and what it adds
/// while it is owned. The rates are in parts per 10000.
struct ChenghaoRow : AttrRow {
    std::string name;
    std::string condition; ///< How the title is won, as the list shows it.
    std::string des;
    int order = 0;       ///< Its place in the list, ascending.
    std::string picture; ///< "" keeps the title out of the list.
    int modelId = 0;     ///< The effect that loops over the picture.
    std::int64_t minDonate = 0;
    ROW_FIELDS_WITH_BASE(AttrRow, name, condition, des, order, picture, modelId, minDonate)
};

/// What is announced when a player of a certain standing enters the game. Only the server reads it.
struct TitleCastRow {
    int cnd = 0; ///< 1: the player holds `titleId`; 2: the player has the month card of kind `monthCard`.
    std::string identity;
    std::string titleId;
    int monthCard = 0;
    std::string castTip;
    ROW_FIELDS(cnd, identity, titleId, monthCard, castTip)
};

namespace excel {
inline constexpr Table<std::string, ChenghaoRow> Chenghao{"Chenghao"};
inline constexpr Table<int, TitleCastRow> TitleCast{"TitleCast"};
} // namespace excel

} // namespace jade
