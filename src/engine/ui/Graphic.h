#pragma once

#include "engine/nodes/Component.h"
#include "engine/render/DrawList.h"

#include <optional>

namespace jade {

/// What a UI node looks like. Its quads are kept, and built again only when they would differ.
class Graphic : public Component {
public:
    Color getColor() const { return color_; }
    void setColor(Color color);
    void setColor(float r, float g, float b, float a = 1) { setColor({r, g, b, a}); }
    void setAlpha(float alpha) { setColor(color_.withAlpha(alpha)); }

    /// The length that the graphic would like to have, if it has any wish. Its height may depend on its
    /// width.
    virtual std::optional<float> preferredSize(Axis) const { return std::nullopt; }
    virtual bool isText() const { return false; }

    virtual void draw(DrawList& list, Inherited state);
    Graphic* asGraphic() final { return this; }

    bool grey = false;
    /// Whether the pointer stops here, or passes through to what lies behind.
    bool takesHits = false;

protected:
    /// The last chance to call `invalidateMesh`, for a look that depends on something outside the graphic.
    virtual void beforeDraw() {}
    /// Fills an empty mesh for the node's `rect()`.
    virtual void buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) = 0;
    /// What the mesh is multiplied by when it is drawn.
    virtual Color tint() const { return color_; }
    virtual void colorChanged(Color /*before*/) {}
    void invalidateMesh() { meshPixelsPerUnit_ = 0; }

private:
    Color color_;
    std::vector<Quad> mesh_;
    Rect meshBounds_; ///< Of every corner of the mesh.
    Rect meshRect_;
    float meshPixelsPerUnit_ = 0;
};

} // namespace jade
