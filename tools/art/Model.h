#pragma once

#include "art/Cairo.h"
#include "art/Mesh.h"

namespace jade::art {

class Element;

/// The solids among the children of a <model>, seen without perspective and laid on the picture by
/// `toPixels`.
Mesh buildModel(Element& element, const cairo_matrix_t& toPixels, double pixelsPerUnit);

} // namespace jade::art
