#pragma once

#include "engine/ui/Selectable.h"

namespace jade {

class Button final : public Selectable {
public:
    /// Replaces every listener. Takes what makes a Callback: `setClick(this, &Shop::onPage, 2)`.
    template <class... Parts>
    void setClick(Parts&&... parts) {
        onClick.set({std::forward<Parts>(parts)...});
    }
    void addClick(Callback<> listener) { onClick.add(std::move(listener)); }
    void removeClick(const Callback<>& listener) { onClick.remove(listener); }

    Signal<> onClick;

private:
    void onClicked() override { onClick(); }
};

} // namespace jade
