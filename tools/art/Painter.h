#pragma once

#include "art/Image.h"

namespace jade::art {

class Element;

/// What a drawing is made on: its size in units, and where its coordinates start.
struct Canvas {
    double width = 0, height = 0;
    /// Pixels to a unit.
    double density = 1;
    double originX = 0, originY = 0;
};

/// Draws the children of `element`, which see the canvas's size as `w` and `h`.
Image paint(Element& element, const Canvas& canvas);

} // namespace jade::art
