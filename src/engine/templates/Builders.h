#pragma once

#include "engine/templates/Element.h"

namespace jade {

class Node;

/// Sets the attributes that every node has: its name aside, its place, size and state.
void buildNode(Node& node, Attributes& attributes);

/// Adds what a tag stands for to the node. False for an unknown tag.
bool buildTag(std::string_view tag, Node& node, Attributes& attributes);

} // namespace jade
