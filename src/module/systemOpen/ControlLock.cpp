/*
 * Swaps a control's listeners for a single one that refuses the tap, and later puts them back.
 * `lock` picks the button or the toggle of a node, and `release` undoes whichever was taken.
 */
#include "module/systemOpen/ControlLock.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace jade {

template <class... Args>
void ControlLock::Swap<Args...>::engage(Signal<Args...>& signal, Callback<Args...> replacement) {
    standIn = std::move(replacement);
    kept = signal.exchange({standIn});
}

template <class... Args>
void ControlLock::Swap<Args...>::undo(Signal<Args...>& signal) {
    auto listeners = signal.exchange({});
    // Without the stand-in, the control has been bound afresh, and what was kept is out of date.
    if (std::erase(listeners, standIn) > 0) listeners.insert(listeners.begin(), kept.begin(), kept.end());
    signal.exchange(std::move(listeners));
}

void ControlLock::lock(const Node& control, Callback<> refuse) {
    release();
    if (Button* button = control.getComponent<Button>()) {
        button_ = button;
        clicks_.engage(button->onClick, std::move(refuse));
    } else if (Toggle* toggle = control.getComponent<Toggle>()) {
        lockToggle(*toggle, std::move(refuse));
    }
}

void ControlLock::lockToggle(Toggle& toggle, Callback<> refuse) {
    toggle_ = toggle;
    group_ = toggle.group();
    toggle.setGroup(nullptr);
    changes_.engage(toggle.onValueChanged, {&toggle, [&toggle, refuse = std::move(refuse)](bool isOn) {
                                                if (!isOn) return;
                                                refuse();
                                                toggle.setIsOn(false);
                                            }});
    // Comes after the swap, so the toggle's own listeners do not hear it.
    toggle.setIsOn(false);
}

void ControlLock::release() {
    if (button_) clicks_.undo(button_->onClick);
    if (toggle_) {
        changes_.undo(toggle_->onValueChanged);
        if (group_) toggle_->setGroup(group_.get());
    }
    *this = {};
}

} // namespace jade
