/*
 * Splits a template segment into plain and coloured spans in a single pass from left to right.
 * Text is held back as plain until a complete coloured span is found; then the text before it and
 * the span itself are appended in order. Placeholders are counted on the way, per span and in
 * total, which lets the binder check its arguments before it fills them.
 */
#include "module/chat/ChatMarkup.h"

#include <algorithm>

namespace jade {
namespace {

constexpr std::string_view openingTag = "<color>";
constexpr std::size_t notFound = std::string_view::npos;

std::size_t countPlaceholders(std::string_view text) {
    std::size_t count = 0;
    for (auto at = text.find(markupPlaceholder); at != notFound; at = text.find(markupPlaceholder, at + 1))
        ++count;
    return count;
}

void append(ParseTextData& parsed, MarkupSpan span) {
    // Empty spans are dropped, for instance between two coloured spans that touch.
    if (span.str.empty()) return;
    span.rt = countPlaceholders(span.str);
    parsed.rt += span.rt;
    parsed.data.push_back(std::move(span));
}

/// The span that a closing tag, given without its brackets, makes of `text`; none when it is no such tag.
std::optional<MarkupSpan> closeSpan(std::string_view text, std::string_view tag) {
    // Exactly one equals sign is allowed, so a value cannot contain one: "cid=a=b" makes no span.
    if (std::ranges::count(tag, '=') != 1) return std::nullopt;
    const std::string value(tag.substr(tag.find('=') + 1));
    if (tag.starts_with("cid=")) return MarkupSpan{.str = std::string(text), .cid = value};
    if (tag.starts_with("color=")) return MarkupSpan{.str = std::string(text), .color = value};
    return std::nullopt;
}

} // namespace

ParseTextData parseChatMarkup(std::string_view text) {
    ParseTextData parsed;
    std::size_t plainFrom = 0;
    for (std::size_t open = text.find(openingTag); open != notFound;) {
        // After the opening tag, the next two brackets must be those of a closing tag.
        const std::size_t body = open + openingTag.size();
        const std::size_t tag = text.find_first_of("<>", body);
        if (tag == notFound) break;
        // A closing bracket found first leaves end equal to tag, which the check below rejects.
        const std::size_t end = text[tag] == '<' ? text.find_first_of("<>", tag + 1) : tag;
        if (end == notFound) break;

        if (end != tag && text[end] == '>') {
            if (auto span = closeSpan(text.substr(body, tag - body), text.substr(tag + 1, end - tag - 1))) {
                append(parsed, {.str = std::string(text.substr(plainFrom, open - plainFrom))});
                append(parsed, std::move(*span));
                plainFrom = end + 1;
            }
        }
        // The search resumes at the bracket where it stopped, so an opening tag that starts right
        // there is still found. plainFrom has not moved after a failed attempt, so the skipped
        // characters end up in the next plain span.
        open = text.find(openingTag, end);
    }
    append(parsed, {.str = std::string(text.substr(plainFrom))});
    return parsed;
}

} // namespace jade
