#pragma once

namespace jade {

class DrawList;

/// Runs one frame of the current context, after its input has been reported: scripts and tasks, then layout,
/// and last the freeing of what was destroyed.
void runFrame();

/// Fills the list with the screen as it is now: the world, and the UI over it.
void drawFrame(DrawList& list);

} // namespace jade
