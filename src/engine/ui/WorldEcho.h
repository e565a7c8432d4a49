#pragma once

#include "engine/ui/Graphic.h"

namespace jade {

/// Covers its rectangle with the world as the camera sees it this frame, under a plain rectangle of its
/// colour: what the canvas drew beneath it is hidden, while the world goes on showing behind, shaded.
class WorldEcho final : public Graphic {
public:
    void draw(DrawList& list, Inherited state) override;

private:
    void buildMesh(std::vector<Quad>&, float) override {}
};

} // namespace jade
