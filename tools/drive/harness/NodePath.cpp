/*
 * Finds nodes by slash-separated paths with wildcards. `resolvePath` gathers all matches depth
 * first and then prefers a shown one. `checkPath` tests only the spelling and needs no tree.
 */
#include "harness/NodePath.h"

#include "engine/core/Failure.h"
#include "engine/nodes/Node.h"

#include <charconv>

namespace jade {
namespace {

// The number has to reach the end of the segment, so "#3" gives 3 and "#3a" gives nothing. A lone
// "#" or a number too large for an int gives 0, which matches no child and which `checkPath`
// refuses.
std::optional<int> ordinalOf(std::string_view segment) {
    int ordinal = 0;
    const char* const end = segment.data() + segment.size();
    if (!segment.starts_with('#') || std::from_chars(segment.data() + 1, end, ordinal).ptr != end)
        return std::nullopt;
    return ordinal;
}

void gatherMatches(const Node& node, std::string_view path, std::vector<Node*>& matches) {
    if (path.empty()) return matches.push_back(const_cast<Node*>(&node));
    const std::string_view segment = path.substr(0, path.find('/'));
    // The clamp leaves an empty rest after the last segment, where `substr` would otherwise throw.
    const std::string_view rest = path.substr(std::min(segment.size() + 1, path.size()));

    if (segment == "**") {
        // First "**" stands for no level at all, then each child takes the whole path again, so a
        // match higher up a branch comes before those below it.
        gatherMatches(node, rest, matches);
        for (const Node* child : node.namedChildren()) gatherMatches(*child, path, matches);
        return;
    }
    const std::optional<int> ordinal = ordinalOf(segment);
    // Hidden children are not counted: with the second of three hidden, "#2" is the third.
    int shown = 0;
    for (const Node* child : node.namedChildren())
        if (ordinal ? child->isShown() && ++shown == *ordinal : child->name() == segment)
            gatherMatches(*child, rest, matches);
}

} // namespace

void checkPath(std::string_view path) {
    for (std::string_view rest = path;;) {
        const std::size_t end = rest.find('/');
        const std::string_view segment = rest.substr(0, end);
        ensure(!segment.empty(), "the path {} has an empty segment", path);
        if (segment.starts_with('#')) {
            const std::optional<int> ordinal = ordinalOf(segment);
            ensure(ordinal && *ordinal >= 1, "in the path {}, {} is not a shown child's number", path,
                   segment);
        }
        if (end == std::string_view::npos) return;
        rest.remove_prefix(end + 1);
    }
}

Node* resolvePath(const Node& top, std::string_view path) {
    std::vector<Node*> matches;
    gatherMatches(top, path, matches);
    if (matches.empty()) return nullptr;
    const auto shown = std::ranges::find_if(matches, &Node::isShown);
    return shown != matches.end() ? *shown : matches.front();
}

} // namespace jade
