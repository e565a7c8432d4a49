#pragma once

#include "engine/core/Context.h"

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace jade {

/// Where the engine hands control to the game: {"message", "bagList"}, or {"Update", typeid(window)}.
struct Place {
    Place(std::string_view what, std::string_view which = {}) : kind(what), name(which) {}
    Place(std::string_view what, const std::type_info& which) : kind(what), type(&which) {}

    std::string text() const;

    std::string_view kind;
    std::string_view name;
    const std::type_info* type = nullptr;
};

/// Told of every guarded call while it is set in `Guard::watcher`; a profiler is one.
class CallWatcher : public Object {
public:
    virtual void enter(const Place& place) = 0;
    virtual void leave() = 0;
};

class Guard : public Singleton<Guard> {
public:
    /// Runs `call(argument)`. Use `guard()`.
    bool run(const Place& place, void (*call)(void*), void* argument);

    Ref<CallWatcher> watcher;
};

/// Shows a call to the guard's watcher for the length of a block, and leaves a failure to travel on.
class WatchedCall {
public:
    explicit WatchedCall(const Place& place);
    WatchedCall(const WatchedCall&) = delete;
    WatchedCall& operator=(const WatchedCall&) = delete;
    ~WatchedCall();

private:
    Ref<CallWatcher> watcher_;
};

/// Runs `work`. When it throws, logs the failure with its place and answers false, and the client goes on.
template <class Work>
bool guard(const Place& place, Work work) {
    return Guard::instance().run(
        place, [](void* erased) { (*static_cast<Work*>(erased))(); }, &work);
}

} // namespace jade
