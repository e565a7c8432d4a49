#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace jade {

class Node;

/// A box laid over windows, such as a tip in the middle of the screen, is as tall as what it holds, so its
/// top or bottom edge may fall across a line of the window beneath: through the letters of a text, or a strip
/// or button no taller than a line, which counts whole. Item slots and larger pictures are not lines; a box
/// covers a part of some of them wherever it stands.
///
/// Gives how far the box may move up (above 0) or down from where it is, in `step`s of at most `most` either
/// way and within `screen`, so that neither edge cuts a line of what is drawn below `beneath`: the nearest
/// such place, 0 when it is clear already, nothing when no place within reach is.
std::optional<float> shiftClearOfLines(const Rect& box, const Node& beneath, const Rect& screen,
                                       float most = 48, float step = 2);

} // namespace jade
