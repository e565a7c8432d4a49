#pragma once

#include "component/UIBase.h"

namespace jade {

class Obj;

/// What an NPC or a monster near the hero says now and then. There are three, used in turn.
class BubbleBox : public Cell<BubbleBox> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/BubbleBox";

    /// Lets the object speak, if it has anything to say and its time has come.
    static BubbleBox* checkTip(Obj& speaker);
    void update(const Obj& speaker);
    /// Ends the bubble at once.
    void pushInstance();

private:
    struct Bubbles;

    void say(Obj& speaker, std::string_view message);
    void fadeIn(float progress) { node().setAlpha(progress); }
    void fadeOut(float progress) { node().setAlpha(1 - progress); }
    void startFadeOut();

    Ref<Obj> speaker_;
};

} // namespace jade
