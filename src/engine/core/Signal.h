#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace jade {

/// The listeners of one widget event. A listener may change the list; the call in progress keeps to the
/// list as it was. Copying a widget copies none of its listeners.
template <class... Args>
class Signal {
public:
    using Listeners = std::vector<Callback<Args...>>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    /// Replaces every listener by this one.
    void set(Callback<Args...> listener) {
        listeners_.clear();
        add(std::move(listener));
    }
    void add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& each) { return !each; });
        if (listener) listeners_.push_back(std::move(listener));
    }
    void remove(const Callback<Args...>& listener) { std::erase(listeners_, listener); }
    /// Swaps the whole list, so that it can be put back later.
    Listeners exchange(Listeners listeners) { return std::exchange(listeners_, std::move(listeners)); }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        if (listeners_.size() == 1) return listeners_.front()(args...); // The usual case needs no snapshot.
        for (const auto& listener : Listeners(listeners_)) listener(args...);
    }

private:
    Listeners listeners_;
};

} // namespace jade
