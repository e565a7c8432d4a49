/*
 * Builds a mesh by walking an element tree. addElement() and addChildren() call each other,
 * handing down a placement matrix and a material that each element may refine before its own
 * children or solid use them. buildModel() starts the walk with a view matrix that leads straight
 * to pixels, so vertices need no later projection.
 */
#include "art/Model.h"

#include "art/Recipe.h"
#include "art/Solids.h"

#include <glm/gtc/matrix_transform.hpp>

namespace jade::art {
namespace {

using glm::mat4, glm::vec3;

constexpr vec3 right(1, 0, 0), up(0, 1, 0), forward(0, 0, 1);

mat4 turned(const mat4& placement, double degrees, vec3 axis) {
    return degrees == 0 ? placement : rotate(placement, glm::radians(float(degrees)), axis);
}

// Each step multiplies on the right, so a point is scaled first, then rolled, pitched, yawed and
// finally moved. With `at` 5 0 0 and a scale of 2, x = 1 lands on 7.
mat4 placementOf(Element& element, mat4 placement) {
    if (const auto at = element.numbers("at", 3); !at.empty())
        placement = translate(placement, vec3(at[0], at[1], at[2]));
    placement = turned(placement, element.number("yaw", 0), up);
    placement = turned(placement, element.number("pitch", 0), right);
    placement = turned(placement, element.number("roll", 0), forward);
    if (const auto size = element.numbers("scale", 3); !size.empty())
        placement = scale(placement, vec3(size[0], size[1], size[2]));
    return placement;
}

// Works on a copy of the parent's material; an attribute that is absent keeps the inherited value.
// A child can thus leave a masked group with a mask of 0.
Material materialOf(Element& element, Material material) {
    if (auto fill = element.value("fill")) material.fill = std::move(*fill);
    material.shine = float(element.number("shine", material.shine));
    material.emit = float(element.number("emit", material.emit));
    material.mottle = float(element.number("mottle", material.mottle));
    material.isMask = element.number("mask", material.isMask) != 0;
    if (const auto scales = element.numbers("scales", 2); !scales.empty())
        material.scales = {scales[0], scales[1]};
    return material;
}

void addElement(Mesh& mesh, Element& element, const mat4& outer, const Material& inherited);

void addChildren(Mesh& mesh, Element& parent, const mat4& placement, const Material& material) {
    parent.expand([&](Element& child) { addElement(mesh, child, placement, material); });
}

void addElement(Mesh& mesh, Element& element, const mat4& outer, const Material& inherited) {
    const mat4 placement = placementOf(element, outer);
    const Material material = materialOf(element, inherited);
    const auto addCopy = [&](std::string_view variable, double value, const mat4& own) {
        // The variable is set inside its own block and before the children are expanded, so each
        // copy can differ by it.
        const Scope::Block block(element.scope());
        element.scope().set(variable, value);
        addChildren(mesh, element, own, material);
    };
    if (element.isSymbolCall() || element.name() == "g") {
        addChildren(mesh, element, placement, material);
    } else if (element.name() == "mirror") {
        for (const float side : {1.f, -1.f}) addCopy("side", side, scale(placement, vec3(side, 1, 1)));
    } else if (element.name() == "around") {
        // A count of 4 places copies at 0, 90, 180 and 270 degrees; a count of 0 adds none.
        const double count = element.number("count");
        for (double index = 0; index < count; ++index)
            addCopy("i", index, turned(placement, 360 * index / count, up));
    } else {
        // Pushed even if an equal material exists, because DepthBuffer tells solids apart by this
        // index.
        mesh.materials.push_back(material);
        if (!addSolid(mesh, element, placement)) element.rejectAsUnknown();
    }
}

} // namespace

Mesh buildModel(Element& element, const cairo_matrix_t& toPixels, double pixelsPerUnit) {
    // A model's y runs up, a picture's down.
    mat4 view(1);
    // Columns are the pictures of the model's axes. The z column is scaled to pixels too, as
    // overhang() compares depths in that unit.
    view[0] = {toPixels.xx, toPixels.yx, 0, 0};
    view[1] = {-toPixels.xy, -toPixels.yy, 0, 0};
    view[2] = {0, 0, pixelsPerUnit, 0};
    view[3] = {toPixels.x0, toPixels.y0, 0, 1};
    // A point is turned about the upright axis first and tilted afterwards, so the tilt stays the
    // same towards the viewer whatever the turn.
    view = turned(turned(view, element.number("tilt", 0), right), element.number("turn", 0), up);
    Mesh mesh;
    addChildren(mesh, element, view, materialOf(element, {}));
    return mesh;
}

} // namespace jade::art
