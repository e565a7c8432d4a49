#pragma once

#include <string_view>

namespace jade {

class Node;

/// The node at a path that starts below `top`. Besides names, a segment may be "#3", the third shown child,
/// or "**", any run of levels. Of several matches it gives the first that is shown, or else the first.
Node* resolvePath(const Node& top, std::string_view path);

/// Throws, naming the fault, for a path that no node could have: one with an empty segment, or a "#" that is
/// not followed by a number from 1.
void checkPath(std::string_view path);

} // namespace jade
