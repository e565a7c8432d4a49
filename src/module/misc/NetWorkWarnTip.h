#pragma once

#include "engine/core/Context.h"

namespace jade {

class Node;

/// The banner that says the network is very slow. It fades in, stays a moment and fades out by itself.
class NetWorkWarnTip : public Singleton<NetWorkWarnTip> {
public:
    static void show();
    static void hide();

private:
    void stopFading();
    void fadeIn(float progress);
    void fadeOut(float progress);
    void onFadedIn();
    void startFadeOut();

    Ref<Node> node_;
};

} // namespace jade
