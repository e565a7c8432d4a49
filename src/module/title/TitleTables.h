#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

namespace jade {

/// One step of the ladder of exploit titles, from "title_0" up, and the attributes that it grants.
struct TitleRow : AttrRow {
    std::string name;             ///< With its own colour markup.
    std::string next_id;          ///< Empty on the last step.
    std::int64_t consume_num = 0; ///< The exploit points that the next step takes.
    int modeId = 0;
    ROW_FIELDS_WITH_BASE(AttrRow, name, next_id, consume_num, modeId)
};

namespace excel {
inline constexpr Table<std::string, TitleRow> Title{"Title"};
} // namespace excel

} // namespace jade
