#pragma once

#include "engine/core/Color.h"
#include "engine/core/Context.h"

namespace jade {

class Base;
class SpriteRenderer;

/// The ring under the hero's target, and the one that flashes under the hero when basic attacks are switched
/// between players and monsters.
class SelectedArea : public Singleton<SelectedArea> {
public:
    /// Null takes the ring away.
    static void setSelected(Base* target);
    /// Takes the ring off an object that leaves the map, and may be another by the time it is next seen.
    static void forget(const Base& object);
    static void selectHuman() { instance().switchMode(true); }
    static void selectMonster() { instance().switchMode(false); }
    static void destroy();

    static Base* currentTarget() { return instance().currentTarget_.get(); }

private:
    void switchMode(bool isHuman);
    void stopFading();
    void fadeIn(float progress);
    void fadeOut(float progress) { fadeIn(1 - progress); }
    void onFadedIn();

    Ref<Base> currentTarget_;
    Ref<SpriteRenderer> targetRing_;
    Ref<SpriteRenderer> modeRing_;
    bool isHuman_ = false;
};

} // namespace jade
