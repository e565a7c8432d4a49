/*
 * Fixes the order of the steps in a frame and in its drawing, on the singletons of the current
 * context.
 */
#include "engine/Engine.h"

#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/nodes/Stage.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace jade {

void runFrame() {
    Stage& stage = Stage::instance();
    Http::instance().poll();
    stage.update();
    Input::instance().endFrame();
    Keyboard::instance().endFrame();
    // Comes after the update, so that the layout takes in what scripts changed in this same frame.
    Canvas::layOutAll();
    stage.endFrame();
}

void drawFrame(DrawList& list) {
    const Stage& stage = Stage::instance();
    list.begin(stage.screenPixels());
    Camera::instance().draw(stage.root(), list, stage.pixelsPerUnit());
    list.endWorld();
    Canvas::drawAll(list);
    list.end();
}

} // namespace jade
