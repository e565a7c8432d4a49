#pragma once

#include "engine/core/Callback.h"
#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// Keeps a node placed against another one, as a bubble or a list hung from the control that opened it. The
/// placement runs at once, and again whenever the other node's rectangle or the screen's size changes, so
/// that what hangs from a control stays on it when the screen changes shape. It rests while its own node is
/// hidden, and ends with `stop`, with the next `keep`, or when the other node goes.
///
///     Follow::keep(bubble, icon, {this, [this](const Node& icon) { place(icon.worldRect()); }});
class Follow final : public ScriptBehaviour {
public:
    /// `place` gets the other node and puts `follower` by it.
    static void keep(Node& follower, const Node& target, Callback<const Node&> place);
    static void stop(Node& follower);

private:
    void LateUpdate() override;
    void placeNow();

    Ref<const Node> target_;
    Callback<const Node&> place_;
    Rect placedBy_;
    Vec2 screen_{0};
};

} // namespace jade
