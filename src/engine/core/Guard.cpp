/*
 * Tells the watcher when a call into the game starts and ends; run() also stops and logs standard
 * exceptions, while WatchedCall lets them pass.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace jade {

std::string Place::text() const {
    if (type) return fmt::format("{} {}", kind, typeName(*type));
    return name.empty() ? std::string(kind) : fmt::format("{} {}", kind, name);
}

WatchedCall::WatchedCall(const Place& place) : watcher_(Guard::instance().watcher) {
    if (watcher_) watcher_->enter(place);
}

WatchedCall::~WatchedCall() {
    if (CallWatcher* watcher = watcher_.get()) watcher->leave();
}

bool Guard::run(const Place& place, void (*call)(void*), void* argument) {
    // Held in a local so that leave() reaches the watcher that got enter(), even if the call
    // replaces Guard::watcher.
    const Ref<CallWatcher> watching = watcher;
    if (watching) watching->enter(place);
    bool completed = true;
    try {
        call(argument);
    } catch (const std::exception& failure) {
        Log::error("{}: {}", place.text(), failure.what());
        completed = false;
    }
    if (watching) watching->leave();
    return completed;
}

} // namespace jade
