#pragma once

#include "manager/PoolManager.h"
#include "scene/obj/Base.h"

#include <variant>

namespace jade {

/// The sheet of an effect's id.
std::string effectPath(std::string_view effectId);
std::string effectPath(std::int64_t effectId);

/// One animation on the map: a spell, a spark, an aura, a flame. When it is done it leaves the scene by
/// itself.
///
///     if (Effect* spark = Effect::popInstance(true)) {
///         spark->init("Effect/105001", tick, Effect::Show{0.5});
///         spark->addAt(x, z);
///     }
class Effect : public Base {
public:
    /// How many of the frequent effects, which can be done without, are shown at once.
    static constexpr int budget = 30;

    /// Stays where it is. Its animation keeps the sheet's own pace however long it lives.
    struct Show {
        double totalTime = 0;
        bool isLoop = false; ///< A loop lasts until somebody takes it away.

        static Show looping() { return {.isLoop = true}; }
    };
    /// Flies straight, turned to where it goes. While an object of `targetId` is there, it makes for that.
    struct Line {
        double speed = 0;
        GroundPoint from, to;
        ObjId targetId = 0;
    };
    /// Flies to a point without turning.
    struct Projectile {
        double speed = 0;
        GroundPoint from, to;
    };
    using Kind = std::variant<Show, Line, Projectile>;

    /// With `limit` it counts against the budget, and is null when that is spent.
    static Effect* popInstance(bool limit = false);

    /// Until `startFrame` it waits on its first frame.
    void init(std::string_view model, Tick startFrame, const Kind& kind);
    /// Each of these puts it into the scene.
    void addAt(double atX, double atZ);
    void attachTo(Base& carrier, float offsetY);
    /// Draws it under every figure.
    void setFloor();
    /// Turns the picture, which is drawn pointing right, along a vector.
    void turnTo(double vx, double vz);

    SceneSprite& sprite() { return getPart(PART_BODY); }

    ObjType getType() const override { return ObjType::Effect; }
    void onExitScene() override;
    void onFrame() override;
    bool checkHit(GroundPoint) const override { return false; }

    bool checkTransparent = true; ///< Whether it fades behind something tall.

protected:
    void pushInstance() override;
    void onLateUpdate() override;

private:
    void advance(const Show& show, double elapsed);
    void advance(Line& line, double elapsed);
    void advance(const Projectile& projectile, double elapsed);
    void fly(GroundPoint from, GroundPoint to, double seconds, double elapsed);
    void onFinish();

    Kind kind_ = Show();
    Tick startFrame_ = 0;
    std::optional<double> totalTime_; ///< Of a Line's flight, which its animation is stretched to.
    bool limit_ = false;
};

inline constexpr PoolType<Effect> TYPE_EFFECT{"TYPE_EFFECT", keptObjects};

} // namespace jade
