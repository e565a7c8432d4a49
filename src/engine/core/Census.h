#pragma once

#include "engine/core/Context.h"

#include <functional>
#include <string>
#include <vector>

namespace jade {

/// The sizes of the containers that live as long as the client, where a leak would show as steady growth.
/// Each one's owner names it once, in its constructor: `Census::track(this, "Timer.timerList", timerList_)`.
class Census : public Singleton<Census> {
public:
    struct Count {
        std::string name;
        std::size_t size;
    };

    /// `container` must last as long as its owner.
    template <class Container>
    static void track(Object* owner, std::string name, const Container& container) {
        instance().entries_.push_back({owner, std::move(name), [&container] { return container.size(); }});
    }
    static std::vector<Count> take();

private:
    struct Entry {
        Ref<Object> owner;
        std::string name;
        std::function<std::size_t()> size;
    };

    std::vector<Entry> entries_;
};

} // namespace jade
