#pragma once

#include "engine/core/Context.h"

namespace jade {

class Node;

/// Flashes the edges of the screen red when another player strikes the hero.
class BeHitWarn : public Singleton<BeHitWarn> {
public:
    BeHitWarn();

    static void show();

private:
    void fadeIn(float progress);
    void fadeOut(float progress);
    void onFadedIn();

    Ref<Node> node_;
};

} // namespace jade
