#pragma once

#include "engine/nodes/ScriptBehaviour.h"
#include "module/bag/Tips/ItemTipsViewData.h"

namespace jade {

/// The buttons of the item tips. None waits for the server, which announces each change or refusal by itself.
class ItemTipsEvent : public ScriptBehaviour {
public:
    /// Shows the buttons for the request, and tells whether the window needs a row for them.
    bool updateViewEvent(const ItemTipsViewData& request);

private:
    void Awake() override;

    // Each tells whether it has acted, after which the tips close.
    bool onPuton();
    bool onDiscarded();
    bool onUse();
    bool onDismount();
    bool onPutto();
    bool onPutfrom();
    bool onPreputto();
    bool onDonate();
    bool onSwop();

    struct Action {
        std::string_view button;
        bool (ItemTipsEvent::*run)();
    };
    static std::span<const Action> actions();

    /// Nothing while the tips have no count slider.
    std::optional<std::int64_t> chosenCount() const;

    ItemTipsViewData request_;
};

} // namespace jade
