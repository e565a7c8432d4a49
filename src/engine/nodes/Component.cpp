/*
 * Switches a component on or off and takes it off its node, with a new layout of the node after
 * either.
 */
#include "engine/nodes/Component.h"

#include "engine/nodes/Stage.h"

namespace jade {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled || !node_) return;
    node_->invalidateLayout();
    activityChanged();
}

void Component::remove() {
    if (std::exchange(destroying_, true)) return;
    destroying();
    expire();
    auto& siblings = node_->components_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The stage takes ownership before the erase, which would otherwise destroy this object while
    // `node_` is still needed below.
    node_->stage_.freeAtEndOfFrame(std::move(*self));
    siblings.erase(self);
    node_->invalidateLayout();
}

} // namespace jade
