/*
 * Takes the banner through a chain of stages: 3 seconds of fading in, 2 of standing, 4 of fading
 * out, then `hide`. The end of each stage starts the next, and both `show` and `hide` first cancel
 * what is pending.
 */
#include "module/misc/NetWorkWarnTip.h"

#include "engine/nodes/Node.h"
#include "manager/UIManager.h"
#include "utils/Loader.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {

void NetWorkWarnTip::show() {
    NetWorkWarnTip& self = instance();
    if (!self.node_) self.node_ = Loader::load("UI/Prefab/misc/NetWorkWarnTip");
    // A fade-out left from an earlier showing would fight the new fade-in over the alpha and then
    // hide the banner.
    self.stopFading();
    UIManager::layer(UILayer::superTopLayer).addChild(*self.node_);
    self.node_->SetActive(true);
    // Clears the alpha that an interrupted showing may have left, before the tween's first step.
    self.fadeIn(0);
    Tweener::add(3, {&self, &NetWorkWarnTip::fadeIn}, {&self, &NetWorkWarnTip::onFadedIn},
                 Tweener::ELASTIC_EASE_IN_OUT);
}

void NetWorkWarnTip::hide() {
    NetWorkWarnTip& self = instance();
    self.stopFading();
    if (self.node_) self.node_->SetActive(false);
}

void NetWorkWarnTip::stopFading() {
    Tweener::remove({this, &NetWorkWarnTip::fadeIn});
    Tweener::remove({this, &NetWorkWarnTip::fadeOut});
    Timer::remove({this, &NetWorkWarnTip::startFadeOut});
}

void NetWorkWarnTip::fadeIn(float progress) {
    node_->setAlpha(progress);
}

void NetWorkWarnTip::fadeOut(float progress) {
    node_->setAlpha(1 - progress);
}

void NetWorkWarnTip::onFadedIn() {
    Timer::once({this, &NetWorkWarnTip::startFadeOut}, 2);
}

void NetWorkWarnTip::startFadeOut() {
    Tweener::add(4, {this, &NetWorkWarnTip::fadeOut}, &NetWorkWarnTip::hide, Tweener::ELASTIC_EASE_IN_OUT);
}

} // namespace jade
