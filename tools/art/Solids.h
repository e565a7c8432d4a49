#pragma once

#include "art/Mesh.h"

#include <glm/mat4x4.hpp>

namespace jade::art {

class Element;

/// Adds the element's surface, moved by `placement`, to the mesh in its last material. False when the element
/// is not a solid.
bool addSolid(Mesh& mesh, Element& element, const glm::mat4& placement);

} // namespace jade::art
