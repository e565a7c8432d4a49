#pragma once

#include "utils/Table.h"

namespace jade {

struct MaterialRow {
    std::string mainTex;
    bool scene = false; ///< Phones fetch its texture at start-up, not with the screen that shows it.

    void readFields(RowReader& reader) {
        reader.field("_MainTex", mainTex);
        reader.field("scene", scene);
    }
};

namespace excel {
/// By the material's path.
inline constexpr Table<std::string, MaterialRow> Materials{"Materials"};
} // namespace excel

} // namespace jade
