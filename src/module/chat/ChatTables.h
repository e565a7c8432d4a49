#pragma once

#include "utils/Table.h"

namespace jade {

struct ChatSkinRow {
    std::string dec; ///< The designers' note.
    Literal val;     ///< A colour as RRGGBB; under "fontSize", a number.
    ROW_FIELDS(dec, val)
};

/// The row "emoji_007" is typed as <007>.
struct ChatEmojiRow {
    std::string dec;
    std::string icon; ///< The number in its sprite's name.
    ROW_FIELDS(dec, icon)
};

namespace excel {

inline constexpr Table<std::string, ChatSkinRow> chatSkin{"chat/chatSkin"};
inline constexpr Table<std::string, ChatEmojiRow> chatEmoji{"chat/chatEmoji"};

} // namespace excel
} // namespace jade
