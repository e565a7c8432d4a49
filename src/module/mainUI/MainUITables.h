#pragma once

#include "utils/Table.h"

#include <string_view>

namespace jade {

struct MainUIshRow {
    std::string name;
    ROW_FIELDS(name)
};

namespace excel {
/// The windows for which the main screen steps aside, by the name of their template.
inline constexpr Table<std::string, MainUIshRow> MainUIsh{"MainUIsh"};
} // namespace excel

/// Whether the main screen steps aside while the window of this node name is shown. The name's last seven
/// characters, its "(Clone)", are not part of the key.
inline bool coversMainScreen(std::string_view windowName) {
    constexpr std::string_view ending = "(Clone)";
    if (windowName.size() < ending.size()) return false;
    windowName.remove_suffix(ending.size());
    return bool(excel::MainUIsh.find(std::string(windowName)));
}

} // namespace jade
