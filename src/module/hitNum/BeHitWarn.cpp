/*
 * Runs one shared overlay through a fade-in of 1.3, then a fade-out of 1 that ends by deactivating
 * it.
 */
#include "module/hitNum/BeHitWarn.h"

#include "engine/nodes/Node.h"
#include "manager/UIManager.h"
#include "utils/Loader.h"
#include "utils/Tweener.h"

namespace jade {

BeHitWarn::BeHitWarn() : node_(Loader::load("UI/Prefab/misc/beHitWarn")) {
    UIManager::layer(UILayer::promptLayer).addChild(*node_);
}

void BeHitWarn::show() {
    BeHitWarn& self = instance();
    self.node_->SetActive(true);
    self.fadeIn(0);
    // A fade-out left from the previous hit would otherwise work against the new fade-in, both
    // setting the same alpha.
    Tweener::remove({&self, &BeHitWarn::fadeOut});
    Tweener::add(1.3, {&self, &BeHitWarn::fadeIn}, {&self, &BeHitWarn::onFadedIn}, Tweener::ELASTIC_EASE_OUT);
}

void BeHitWarn::fadeIn(float progress) {
    node_->setAlpha(progress);
}

void BeHitWarn::fadeOut(float progress) {
    node_->setAlpha(1 - progress);
}

void BeHitWarn::onFadedIn() {
    Tweener::add(1, {this, &BeHitWarn::fadeOut}, {node_.get(), &Node::SetActive, false},
                 Tweener::SINE_EASE_OUT);
}

} // namespace jade
