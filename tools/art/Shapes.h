#pragma once

#include "art/Cairo.h"

#include <string_view>

namespace jade::art {

class Element;

/// Makes the element's outline the current path. False when the element is not a shape.
bool traceShape(cairo_t* cairo, Element& element);

/// Adds SVG path data to the current path.
void traceSvgPath(cairo_t* cairo, std::string_view data);

/// A rectangle in drawing units.
struct Area {
    double x, y, w, h;
};

/// The element's `box` (by default the whole picture) less its `inset`.
Area areaOf(Element& element);

} // namespace jade::art
