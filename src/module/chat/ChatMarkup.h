#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

/// A stretch of one colour. Without `cid` and `color` it is plain text.
struct MarkupSpan {
    std::string str;
    std::size_t rt = 0;               ///< The "%s" placeholders in it.
    std::optional<std::string> cid;   ///< A key of the chat skin.
    std::optional<std::string> color; ///< RRGGBB.

    bool operator==(const MarkupSpan&) const = default;
};

struct ParseTextData {
    std::size_t rt = 0; ///< The placeholders of all spans.
    std::vector<MarkupSpan> data;
};

inline constexpr std::string_view markupPlaceholder = "%s";

/// Reads one segment of a broadcast's template, in which `<color>text<cid=KEY>` and
/// `<color>text<color=RRGGBB>` are coloured spans. Whatever does not form one is plain text, character for
/// character.
ParseTextData parseChatMarkup(std::string_view text);

} // namespace jade
