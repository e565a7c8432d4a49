#pragma once

#include "engine/core/Signal.h"

namespace jade {

class Button;
class Node;
class Toggle;
class ToggleGroup;

/// Takes a button's or a toggle's listeners away, and keeps them to give back. Meanwhile a tap on the control
/// is refused: a toggle stays off and out of its group, so that the tab that is on stays on.
class ControlLock {
public:
    /// Does nothing for a node that is neither. May be repeated: listeners that the control has been given
    /// since are then the ones that are kept.
    void lock(const Node& control, Callback<> refuse);
    void release();

private:
    /// One signal's own listeners, while a stand-in has their place.
    template <class... Args>
    struct Swap {
        void engage(Signal<Args...>& signal, Callback<Args...> replacement);
        void undo(Signal<Args...>& signal);

        Callback<Args...> standIn;
        typename Signal<Args...>::Listeners kept;
    };

    void lockToggle(Toggle& toggle, Callback<> refuse);

    Ref<Button> button_;
    Swap<> clicks_;
    Ref<Toggle> toggle_;
    Swap<bool> changes_;
    Ref<ToggleGroup> group_;
};

} // namespace jade
