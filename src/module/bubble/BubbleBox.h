#pragma once

#include "engine/core/Log.h"

namespace jade {

class Obj;

/// What an NPC or a monster says.
class BubbleBox : public Object {
public:
    static BubbleBox* checkTip(Obj&) { return nullptr; }
    void update(const Obj&) { notBuiltYet("BubbleBox.update"); }
    void pushInstance() { notBuiltYet("BubbleBox.pushInstance"); }
};

} // namespace jade
