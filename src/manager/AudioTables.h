#pragma once

#include "utils/Table.h"

namespace jade {

struct SystemAudioRow {
    std::string audio; ///< The sound's name in the folder "Audio".
    ROW_FIELDS(audio)
};

namespace excel {
inline constexpr Table<std::string, SystemAudioRow> SystemAudios{"SystemAudios"};
} // namespace excel

} // namespace jade
