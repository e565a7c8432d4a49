#include "engine/ui/WorldEcho.h"

namespace jade {

void WorldEcho::draw(DrawList& list, Inherited state) {
    const Quad cover = Quad::of(node().rect(), nullptr, {});
    const Color tint = state.tint;
    // Black first, where the world leaves the screen bare, so that nothing beneath shows through there.
    state.tint = tint * Color{0, 0, 0, 1};
    list.add({&cover, 1}, node().toWorld(), state, false);
    state.tint = tint;
    list.addWorld(state);
    state.tint = tint * getColor();
    list.add({&cover, 1}, node().toWorld(), state, false);
}

} // namespace jade
