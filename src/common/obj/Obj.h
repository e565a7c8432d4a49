#pragma once

#include "common/obj/ActionState.h"
#include "scene/obj/Base.h"

namespace jade {

class BubbleBox;
struct BaseAction;

/// An object that does things: a player, a monster, an NPC, something to gather.
class Obj : public Base {
public:
    Obj() { way = Way::UpLeft; }

    void onExitScene() override;
    void onFrame() override { actionState.onFrame(); }
    /// Another action has begun, or the animation that follows one.
    virtual void onActionChange(Action) {}
    void faceTo(double vx, double vz) { way = wayOf(vx, vz); }

    std::int64_t hp() const { return hp_; }
    /// The name bar follows, by the `maxHp` of this moment.
    virtual void setHp(std::int64_t value);
    /// The share of a bar that `value` fills; none of it when there is no maximum.
    static double fillOf(std::int64_t value, std::int64_t maximum);

    ActionState actionState{*this};
    const BaseAction* actionHandler = nullptr; ///< How its actions look.
    std::int64_t maxHp = 0;
    int speed = 0; ///< In world units a second.
    Ref<BubbleBox> bubble;
    std::optional<double> lastBubbleTime;

protected:
    void onLateUpdate() override;
    void onDisappear() override;
    void onDepth() override;
    /// Lets a figure near the hero say something now and then.
    void updateBubble();
    bool isNearHero(double distance) const;

private:
    std::int64_t hp_ = 0;
};

} // namespace jade
