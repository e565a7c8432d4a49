#pragma once

#include "utils/Table.h"

namespace jade {

/// How long the animations of one model or effect last, and where an effect is drawn.
struct ActionTimeRow {
    std::map<int, double> seconds; ///< For one play, by the sheet's action number.
    bool floor = false;            ///< The effect lies on the ground, under the objects.
    bool top = false;              ///< A cast effect is drawn over its caster.
    bool toRotation = false;       ///< A cast effect is turned toward its target.

    void readFields(RowReader& reader) {
        reader.named("floor, top, toRotation", floor, top, toRotation);
        reader.rest(seconds);
    }
};

namespace excel {
/// By the resource path of the sheet.
inline constexpr Table<std::string, ActionTimeRow> ActionTime{"ActionTime"};
} // namespace excel

} // namespace jade
