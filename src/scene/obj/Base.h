#pragma once

#include "common/Motion.h"
#include "engine/core/Color.h"
#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

class AtlasInfo;
class Effect;
class GameScene;
class NameBarBase;
class SceneSprite;
class SpriteRenderer;

enum class ObjType { Human, Monster, Npc, Collect, Drop, Magic, Effect, ObjPortal, ObjTomb };

/// The layers of a figure, as they lie over each other when it faces the viewer.
enum PartType { PART_SHADOW, PART_WING, PART_BODY, PART_WEAPON };

/// The sorting order of what lies flat on the ground, under every figure.
inline constexpr int floorOrder = -32767;
/// The `offsetY` between one layer and the next.
inline constexpr float layerStep = 1.f / 10000;
/// How many idle objects of a kind are carried over to the next map.
inline constexpr std::size_t keptObjects = 5;

/// Anything that is drawn on the live map. It knows how to show a position, a way and a state, and no rule of
/// the game.
///
/// Objects come from pools (`popInstance` of each kind), are filled and given to the scene's `add`, and
/// return to their pools when they leave it. So a Ref to one may come to mean another: keep its `id` instead.
class Base : public ScriptBehaviour {
public:
    virtual ObjType getType() const = 0;
    /// The object as one of the final classes, or null when it is of another kind.
    template <class Kind>
    Kind* as() {
        return getType() == Kind::type ? static_cast<Kind*>(this) : nullptr;
    }
    template <class Kind>
    const Kind* as() const {
        return const_cast<Base*>(this)->as<Kind>();
    }

    /// Throws when there is none.
    GameScene& getScene() const;
    bool isInScene() const { return placeInSet_.has_value(); }

    // What the scene calls

    virtual void onEnterScene() {}
    /// Lets go of all that this use of the object took, and returns it to its pool.
    virtual void onExitScene();
    /// Brings the position up to the display clock.
    virtual void onFrame() {}
    /// Moves the node, if the position or the way has changed.
    void onTransformChange();
    void updateDisplay();
    void onInView();
    void onOutView();

    /// Whether a tap on this point of the ground lands on the object.
    virtual bool checkHit(GroundPoint point) const;
    /// The player has tapped it.
    virtual void onInteraction() {}
    /// A blow has landed on it. It counts as newly in view again, which lets a monster bring out its bar.
    virtual void onBeHit() { visible = false; }
    /// Of the drawn figure above its ground point.
    virtual double getHeight() const { return 100; }
    virtual void refreshNameBar() {}

    // Layers

    /// Null for a layer that was never set.
    SceneSprite* part(PartType type) const;
    /// An empty path shows nothing there.
    void setPart(PartType type, std::string_view res);
    /// Applies `isCull` and the display settings to the layers again.
    void refreshParts();
    /// Hides the object for a display setting, or shows it again.
    void setCull(bool cull);
    /// The sheets that the layers show.
    std::vector<std::string> partSheets() const;
    /// The `offsetY` of something attached to the object, `zindex` steps in front of it. That is behind it
    /// when it faces away, unless `alwaysInFront`.
    float calcOffsetY(int zindex, bool alwaysInFront = false) const;

    /// Replaces the looping effects on the object, its tint and its stealth.
    void setBuffEffectList(const aoi::BuffBlock& buffs);
    /// Marks a red circle on the ground around the object, `size` across.
    void addAoeArea(float size = 512);
    void removeAoeArea();

    ObjId id = 0; ///< 0 for what the server does not know of.
    std::string name;
    double x = 0, z = 0;
    Way way = Way::Right;
    double displayX = 0, displayZ = 0; ///< Where it was last drawn.
    bool visible = false;              ///< In the camera's view.
    bool isCull = false;
    /// For an effect that rides on another object. Its own position is then seen from that one's.
    Ref<Base> owner;
    /// Only while it is in view, and not even then in a crowd.
    Ref<NameBarBase> nameBar;

protected:
    virtual void pushInstance() = 0;
    /// The work of each frame in view.
    virtual void onLateUpdate() {}
    /// The first frame in view.
    virtual void onAppear() {}
    /// It has left the view, or the scene.
    virtual void onDisappear();
    /// Orders the layers for the way that the object faces.
    virtual void onDepth() {}
    virtual bool isFemale() const { return false; }

    /// The name bar as the class that this kind takes; null without one.
    template <class Bar>
    Bar* barAs() const {
        return static_cast<Bar*>(nameBar.get());
    }
    /// Takes a bar that has nothing but the name, if one is to be had.
    void showPlainName(std::optional<Color> color = {});

    SceneSprite& getPart(PartType type);
    /// Names the model that stands in for the body while that is being loaded.
    void setBodyDefault(std::string_view res);
    /// Adds a plain shadow, for a figure that has no layer for one.
    void addShadow();
    /// A new flat picture below the object's node.
    SpriteRenderer& addPicture(std::string pictureName);
    /// Fades the object while it stands behind something tall.
    void checkTransparentZone();

    float scale_ = 1; ///< Of the layers.

private:
    friend class ObjectSet;

    struct BuffEffect {
        std::int64_t id;
        Ref<Effect> effect;
    };

    void refreshState();
    void removeAttachedEffects();
    void resetParts();

    std::array<Ref<SceneSprite>, PART_WEAPON + 1> parts_;
    mutable Ref<GameScene> scene_;
    std::optional<std::size_t> placeInSet_;
    Way displayWay_ = Way::Right;
    bool hasAppeared_ = false;
    bool isZoneKnown_ = false;  ///< `isTransparent_` is that of the drawn position's cell.
    std::int64_t zoneCell_ = 0; ///< That cell's key in the ground grid.
    bool isTransparent_ = false;
    bool stateHide_ = false;
    aoi::Toxic stateToxic_ = aoi::Toxic::None;
    std::vector<BuffEffect> effectList_;
    Ref<AtlasInfo> defalutModelInfo_;
    Ref<SpriteRenderer> shadow_;
    Ref<SpriteRenderer> spriteAoe_;
};

} // namespace jade
