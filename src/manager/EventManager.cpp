/*
 * Keeps a list of listeners for each event name and calls them on a notification. A listener may
 * add, remove or notify again while its list is being walked, so removals then only mark entries,
 * and they are swept out when the outermost walk ends. Listeners arrive with their types erased;
 * `find` therefore compares the event's type before one is called through a cast.
 */
#include "manager/EventManager.h"

#include "engine/core/Census.h"
#include "engine/core/Failure.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>

namespace jade {

/// The listeners of one event.
class EventManager::Listeners {
public:
    // A `type_info` lives until the program ends, so keeping a reference is enough.
    explicit Listeners(const std::type_info& eventType) : type(eventType) {}

    bool add(Handle handle) {
        // Outside a walk this clears out entries of dead owners, so that none of them can pass for
        // a repeat.
        sweep();
        if (find(handle.key)) return false;
        entries_.push_back({std::move(handle)});
        return true;
    }

    void remove(const CallbackKey& key) {
        if (Entry* entry = find(key)) entry->state = notifying_ ? State::Leaving : State::Gone;
        sweep();
    }

    void notify(std::string_view name, const Caller& call) {
        const Notification notification(*this);
        const WatchedCall watched({"event", name});
        // Fixed before the first call, so listeners added meanwhile wait for the next
        // notification. The loop goes by index because such an addition may move the vector's
        // storage.
        const std::size_t count = entries_.size();
        for (std::size_t index = 0; index < count; ++index)
            if (entries_[index].state != State::Gone) call(entries_[index].handle.listener.get());
    }

    const std::type_info& type;

private:
    // A `Leaving` entry was removed during a notification and is still called until one ends; it
    // also still counts as a repeat for `add`. A `Gone` one is skipped and waits for the sweep.
    enum class State { Listening, Leaving, Gone };
    struct Entry {
        Handle handle;
        State state = State::Listening;
    };

    /// Ends a notification properly also when a listener throws.
    class Notification {
    public:
        explicit Notification(Listeners& listeners) : listeners_(listeners) {
            listeners_.notifying_ = true;
            ++listeners_.walks_;
        }
        ~Notification() {
            // Suppose A removes B and then raises the same event again. The inner walk still calls
            // B, its end turns B to `Gone`, and the outer walk skips B.
            for (Entry& entry : listeners_.entries_)
                if (entry.state == State::Leaving) entry.state = State::Gone;
            listeners_.notifying_ = false;
            // Has to precede the sweep, which does nothing while a walk is counted.
            --listeners_.walks_;
            listeners_.sweep();
        }

    private:
        Listeners& listeners_;
    };

    Entry* find(const CallbackKey& key) {
        const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
            return entry.state != State::Gone && entry.handle.key == key;
        });
        return found == entries_.end() ? nullptr : &*found;
    }

    /// Entries keep their places, and their callbacks stay alive, for as long as anybody walks them.
    void sweep() {
        if (walks_ > 0) return;
        std::erase_if(entries_, [](const Entry& entry) {
            return entry.state == State::Gone || entry.handle.owner.expired();
        });
    }

    std::vector<Entry> entries_;
    /// Cleared by the end of any notification, a nested one too: removals after that take effect at once.
    bool notifying_ = false;
    int walks_ = 0;
};

EventManager::EventManager() {
    Census::track(this, "EventManager.eventTable", eventTable_);
}
// Defined here because destroying the table needs the complete `Listeners` type.
EventManager::~EventManager() = default;

void EventManager::add(EventId event, Handle handle, std::string_view operation) {
    // An empty callback arrives as an empty handle and is ignored without a log line.
    if (!handle.listener) return;
    Listeners* listeners = find(event);
    if (!listeners)
        listeners =
            eventTable_.emplace(event.name, std::make_unique<Listeners>(event.type)).first->second.get();
    if (!listeners->add(std::move(handle))) Log::info("EventManager:{} failed: {}", operation, event.name);
}

void EventManager::remove(EventId event, const CallbackKey& key) {
    // An owner may clean up while the context is being taken down.
    EventManager* const bus = Context::current().find<EventManager>();
    if (Listeners* listeners = bus ? bus->find(event) : nullptr) listeners->remove(key);
}

void EventManager::notify(EventId event, const Caller& call) {
    if (Listeners* listeners = find(event)) listeners->notify(event.name, call);
}

EventManager::Listeners* EventManager::find(EventId event) {
    const auto found = eventTable_.find(event.name);
    if (found == eventTable_.end()) return nullptr;
    Listeners& listeners = *found->second;
    // The first listener added fixes the type for a name. Going on with another would cast
    // listeners to a callback of the wrong arguments.
    if (listeners.type != event.type)
        fail("{} is declared both as {} and as {}", event.name, typeName(listeners.type),
             typeName(event.type));
    return &listeners;
}

} // namespace jade
