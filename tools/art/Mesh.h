#pragma once

#include "art/Image.h"
#include "art/Value.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace jade::art {

/// What a solid is made of. Handed down by the groups of a model.
struct Material {
    /// A gradient runs along the solid, from its first point to its last.
    Value fill = Color{1, 1, 1, 1};
    /// 0 is cloth, 1 polished metal.
    float shine = 0;
    /// At 1 the solid keeps its colour whatever the light.
    float emit = 0;
    /// How many scales go round the solid and along it.
    glm::vec2 scales{0};
    /// How much the colour varies in patches.
    float mottle = 0;
    /// A mask hides what is behind it and is not drawn itself.
    bool isMask = false;
};

/// Triangles as the viewer sees them: in pixels from the top left, with z growing towards the viewer.
struct Mesh {
    struct Vertex {
        glm::vec3 position, normal;
        /// Round the solid and along it, from 0 to 1.
        glm::vec2 place;
    };
    /// Its normals are on the side of (b - a) x (c - a); both sides are drawn.
    struct Triangle {
        std::array<int, 3> corners;
        int material;
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    /// One for each solid, so that it also tells where one solid ends and the next begins.
    std::vector<Material> materials;
};

/// The pixels that the mesh may cover, masks aside.
Box boundsOf(const Mesh& mesh);

/// Lights the part of the mesh that lies in `area`, with a dark line where one solid passes behind another.
Image render(const Mesh& mesh, const Box& area, float pixelsPerUnit);

} // namespace jade::art
