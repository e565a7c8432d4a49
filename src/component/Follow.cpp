/*
 * Compares the target's rectangle and the screen's size with those of the last placement on each
 * late update, and places again only when one of them differs.
 */
#include "component/Follow.h"

#include "engine/nodes/Stage.h"

namespace jade {

void Follow::keep(Node& follower, const Node& target, Callback<const Node&> place) {
    Follow& follow = follower.getOrAdd<Follow>();
    follow.target_ = target;
    follow.place_ = std::move(place);
    follow.placeNow();
    follow.setEnabled(true);
}

void Follow::stop(Node& follower) {
    Follow* follow = follower.getComponent<Follow>();
    if (!follow) return;
    follow->setEnabled(false);
    follow->target_ = nullptr;
    follow->place_ = nullptr;
}

void Follow::LateUpdate() {
    if (!target_ || !place_) return stop(node());
    if (target_->worldRect() != placedBy_ || Stage::instance().screenSize() != screen_) placeNow();
}

void Follow::placeNow() {
    // Recorded before the callback runs, so that if it moves the target itself, the next update
    // notices.
    placedBy_ = target_->worldRect();
    screen_ = Stage::instance().screenSize();
    place_(*target_);
}

} // namespace jade
