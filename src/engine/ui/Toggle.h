#pragma once

#include "engine/ui/Selectable.h"

#include <optional>

namespace jade {

class ToggleGroup;

/// A check box, a radio button or a tab. Its child "Checkmark" is shown while it is on, and its child
/// "Unchecked" while it is off; either may be missing.
class Toggle final : public Selectable {
public:
    /// Replaces every listener. Takes what makes a Callback: `setClick(this, &Shop::onTab, 2)`.
    template <class... Parts>
    void setClick(Parts&&... parts) {
        onValueChanged.set({std::forward<Parts>(parts)...});
    }
    void addClick(Callback<bool> listener) { onValueChanged.add(std::move(listener)); }
    void removeClick(const Callback<bool>& listener) { onValueChanged.remove(listener); }

    bool isOn() const { return on_; }
    /// Listeners hear a change at once, as they hear a click: first the rest of the group going off, then
    /// this.
    void setIsOn(bool on) { set(on, true); }
    /// No listener hears of it, in the whole group.
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    /// The one that `setGroup` gave; without that call, the nearest group above with the name `groupName`.
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    Signal<bool> onValueChanged;
    std::string groupName;

private:
    void attached() override;
    void onClicked() override;
    void set(bool on, bool notify);
    void showState();

    std::optional<Ref<ToggleGroup>> givenGroup_;
    bool on_ = false;
};

/// Toggles of which at most one is on.
class ToggleGroup final : public Component {
public:
    std::vector<Toggle*> toggles() const;
    Toggle* activeToggle() const;
    void setAllTogglesOff();

    std::string name;
    /// Whether a click may turn the one that is on off again.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> given_; ///< Members that need not lie below the group's node.
};

} // namespace jade
