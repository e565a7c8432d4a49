#pragma once

#include <string>
#include <vector>

namespace jade {

class Node;

/// Why the pointer cannot reach a shown node at its centre; empty when it can.
std::string obstacleTo(const Node& target);

/// What a player would see wrong on and below a node, one line each: a text that overflows its box or the
/// screen, or whose last line holds one character alone, a picture that never came, a control that cannot be
/// hit. What is scrolled out of view is skipped.
std::vector<std::string> findFlaws(const Node& top);

/// Whether `above` is drawn after `below` and their boxes overlap, so that it hides part of it.
bool drawsOver(const Node& above, const Node& below);

} // namespace jade
