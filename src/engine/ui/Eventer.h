#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/nodes/Component.h"

#include <map>

namespace jade {

/// Calls back for a node's raw pointer events: press and hold, dragging, taps on a map.
class Eventer final : public Component, public PointerHandler {
public:
    static constexpr bool copiedWithNode = false;
    using enum PointerEventType;

    /// The node, or one below it, must take hits.
    static void add(Node& node, PointerEventType type, Callback<const Pointer&> callback) {
        node.getOrAdd<Eventer>().listeners_[type].add(std::move(callback));
    }

    bool wants(PointerEventType type, const Pointer&) const override { return listeners_.contains(type); }
    void onPointer(PointerEventType type, const Pointer& pointer) override { listeners_.at(type)(pointer); }

private:
    std::map<PointerEventType, Signal<const Pointer&>> listeners_;
};

} // namespace jade
