#pragma once

#include "engine/ui/Selectable.h"

namespace jade {

/// Picks one of several texts, and shows the chosen one in its child "Label".
///
/// A click opens its hidden child "List" over everything else, with a copy of the toggle "Item" inside that
/// for each option. The copies are named "Item0", "Item1" and so on; each shows its option in its "Label".
class Dropdown final : public Selectable {
public:
    /// Replaces every listener. Takes what makes a Callback; it gets the index of the option, from 0.
    template <class... Parts>
    void setClick(Parts&&... parts) {
        onValueChanged.set({std::forward<Parts>(parts)...});
    }

    const std::vector<std::string>& options() const { return options_; }
    /// The value stays, as far as the new options allow. No listener hears of it.
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    /// Held within the options. Listeners hear a change at once.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    Signal<int> onValueChanged;

private:
    void onClicked() override;
    void activityChanged() override;
    void fill(Node& list);
    void place(Node& list) const;
    Node& createBlocker();
    void choose(int index);
    void close();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> blocker_; ///< While the list is open, takes the clicks that miss it.
};

} // namespace jade
