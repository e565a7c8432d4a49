#pragma once

#include "engine/core/Callback.h"
#include "module/chat/ChatEvent.h"

namespace jade {

enum class RichTextType { noramlText = 1, clickText, image, space, audioButton };

/// One part of a message, before it is broken into lines. Each kind uses only its own fields.
struct RichTextNode {
    RichTextType type = RichTextType::noramlText;

    std::string text;  ///< Drawn as it stands: no markup is read.
    std::string color; ///< RRGGBB or RRGGBBAA.
    float fontSize = 0;
    bool line = false; ///< Underlines a clickable text.
    /// Every list that shows the message shares its nodes, so this must not belong to a cell.
    Callback<const ChatEventArg&> clickCb;
    ChatEventArg arg;

    std::string imgPath;
    std::string assetIndex; ///< With it, the name of a sprite on the sheet at `imgPath`.
    float width = 0, height = 0;
    float offsetX = 0, offsetY = 0; ///< How much less room it takes in its line than it covers.

    float spaceX = 0;
    int sec = 0;
};

using RichTextTemplate = std::vector<RichTextNode>;

/// A node, or as much of a text node as lies on one line. Places are from the cell's top left corner.
struct RichTextPiece {
    std::size_t nodeIndex = 0;
    float x = 0;
    float y = 0; ///< The top of its line.
    float w = 0, h = 0;
    std::string str;
};

struct RichTextLine {
    float maxHeight = 0;
    std::vector<RichTextPiece> createData;
};

using RichTextLines = std::vector<RichTextLine>;

/// No text that a player can send needs more lines. What a server sends beyond them is not shown.
inline constexpr std::size_t maxRichTextLines = 64;

/// Measures the nodes and wraps them, character by character, words of letters and digits alike. There is
/// always at least one line.
RichTextLines breakIntoLines(const RichTextTemplate& nodes, float maxWidth, float lineSpace);

} // namespace jade
