#pragma once

#include "common/MapModule.h"
#include "common/Scene.h"
#include "common/SceneTables.h"
#include "engine/core/Callback.h"
#include "scene/TickBuffer.h"

namespace jade {

class ObjHuman;

/// The live map. It plays the server's ticks, keeps the clock by which everything on the map is drawn, and
/// draws what the camera sees. `Global` makes and destroys it.
class GameScene final : public Scene {
public:
    /// Null between scenes.
    static GameScene* current();
    /// Null also until the hero's record has been played.
    static ObjHuman* hero();
    /// Frees the pictures and sounds that nothing uses any more, and logs how much that was.
    static void gc();

    /// Starts building the map, which takes some frames, and then calls back. Ticks are played meanwhile.
    void init(int newMapId, std::string_view mapFile, Callback<> callback);
    void destroy();

    /// An object with an id joins `list()`, and one without it the NPCs or the adornments.
    void add(Base& object);
    /// Returns the object to its pool.
    void del(Base& object);
    const ObjectSet& npcList() const { return npcList_; }
    /// What only the client knows of: effects and portals.
    const ObjectSet& adornList() const { return adornList_; }

    /// Takes one part of a tick.
    void onFrameData(Tick tick, RawBlocks records, bool hasMore);
    const TickBuffer& ticks() const { return ticks_; }
    /// The last tick played; none until the first has come.
    std::optional<Tick> frame() const { return ticks_.frame(); }
    Tick currentTick() const { return frame().value_or(0); }
    /// The display clock, in the server's seconds.
    double getRealtime() const { return realtime_; }
    Tick displayTick() const { return tickAt(realtime_); }
    /// By the display clock; 0 for a tick that it has not reached.
    double secondsSince(Tick tick) const { return std::max(realtime_ - secondsOf(tick), 0.0); }
    /// The real time of the frame that is being drawn.
    double now() const { return now_; }
    /// `hero()` as of that frame, without the search.
    const ObjHuman* drawnHero() const;

    const MapModule& mapConfig() const { return *mapConfig_; }
    const GroundGrid& mark() const { return mapConfig_->mark(); }
    bool isKillRanking() const;

    int limitedEffects = 0; ///< Those alive that count against `Effect::budget`.

private:
    void Awake() override { setEnabled(true); }
    void FixedUpdate() override;
    void Update() override;

    void onBuilt(const Callback<>& callback);
    void retainLiveObjects() const;
    void advanceClock(ObjHuman& player);
    void drawAll(ObjHuman& player);
    void tellSafeZone(ObjHuman& player) const;

    RowPtr<SceneRow> row_;
    const MapModule* mapConfig_ = nullptr; ///< Maps are kept for the whole run.
    ObjectSet npcList_;
    ObjectSet adornList_;
    Ref<ObjHuman> drawnHero_;
    TickBuffer ticks_;
    double realtime_ = 0;
    double targetRealTime_ = 0;
    double now_ = 0;
};

} // namespace jade
