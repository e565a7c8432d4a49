#pragma once

#include "utils/Table.h"

namespace jade {

/// One stretch of a broadcast.
struct LangSegment {
    enum class Type { Text = 1, Link = 2 };

    Type type = Type::Text;
    /// With "%s" slots for the broadcast's arguments, and colour spans of the form <color>text<cid=KEY>.
    std::string text;
    /// What a click does; empty when the segment is no link.
    std::string event;
    /// What the link needs beyond the broadcast's own data.
    Literal eventData;
    /// Present when the text is underlined.
    std::optional<std::string> line;
    int repTotal = 0;
    ROW_FIELDS(type, text, event, eventData, line, repTotal)
};

/// The template of a broadcast.
struct LangRow {
    enum class View { ScrollingNotice = 1, Chat = 2 };

    /// The chat channel that shows it.
    int channel = 0;
    std::vector<View> viewType;
    /// Whether the system-tip sound plays when it arrives.
    bool isPlayAudio = false;
    std::vector<LangSegment> str;
    /// The designers' notes.
    Literal condition, moduleId;
    std::string moduleName;
    ROW_FIELDS(channel, viewType, isPlayAudio, str, condition, moduleId, moduleName)
};

/// An announcement, the rules of an event, or a help text.
struct Lang2Row {
    /// To be shown through `unescapeLineBreaks`.
    std::string val;
    /// Of the help bubble; up to 30 means the default.
    float width = 0;
    ROW_FIELDS(val, width)
};

struct AttrDefineRow {
    /// The attribute's name as it is shown.
    std::string text;
    ROW_FIELDS(text)
};

/// A potion for automatic use. Of each type, the first in key order that the bag holds is used.
struct AutoUseRow {
    enum class Type { Health = 1, Mana = 2 };

    std::string itemId;
    Type type = Type::Health;
    ROW_FIELDS(itemId, type)
};

namespace excel {

inline constexpr Table<std::string, LangRow> Lang{"Lang"};
inline constexpr Table<std::string, Lang2Row> Lang2{"Lang2"};
inline constexpr Table<std::string, AttrDefineRow> AttrDefine{"AttrDefine"};
inline constexpr Table<int, AutoUseRow> AutoUse{"AutoUse"};

} // namespace excel
} // namespace jade
