#pragma once

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "practice/Arguments.h"
#include "practice/Notices.h"
#include "practice/Refusal.h"
#include "practice/Server.h"

/// Ends features/NAME.cpp, inside `namespace jade::practice`, and has the server build the class NAME.
#define PRACTICE_FEATURE(Name)                                                                               \
    void install##Name() {                                                                                   \
        Name::instance();                                                                                    \
    }

namespace jade::practice {

namespace detail {
template <class Notice>
struct Listeners : Singleton<Listeners<Notice>> {
    Signal<const Notice&> signal;
};
} // namespace detail

/// Returns when every feature that listens for this kind of notice has heard it.
template <class Notice>
void tell(const Notice& notice) {
    detail::Listeners<Notice>::instance().signal(notice);
}

/// One area of the game's rules. Its constructor says what it answers; docs/practice-server.md has an
/// example. A handler is a member function or a lambda. Other features reach this one through `instance()`.
template <class Self>
class Feature : public Singleton<Self> {
protected:
    /// Handles a request of a role that is in the game: `(Role&, const Request&)`, or just `(Role&)`.
    template <class Request, class Handler>
    void on(Handler handler) {
        add<Request>(forRole<Request>(bound(handler)), false);
    }
    /// Handles a request on any connection: `(Session&, const Request&)`.
    template <class Request, class Handler>
    void onSession(Handler handler) {
        add<Request>(bound(handler), false);
    }
    /// Handles a request for as long as no other feature does.
    template <class Request, class Handler>
    void onByDefault(Handler handler) {
        add<Request>(forRole<Request>(bound(handler)), true);
    }
    /// Gives a request the same answer every time, for as long as no feature handles it.
    template <class Request>
    void answerByDefault(const wire::Message& answer) {
        add<Request>(forRole<Request>([answer](Role& role) { role.send(answer); }), true);
    }
    /// Hears what `tell` is given: `(const Notice&)`.
    template <class Notice, class Handler>
    void listen(Handler handler) {
        detail::Listeners<Notice>::instance().signal.add(bound(handler));
    }
    /// Adds a console line, such as "item ID [COUNT]": `(Role&, Arguments&)`.
    template <class Handler>
    void command(std::string usage, Handler handler) {
        Server::instance().addCommand(std::move(usage), bound(handler));
    }

private:
    template <class Handler>
    auto bound(Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return std::bind_front(handler, static_cast<Self*>(this));
        else
            return handler;
    }

    template <class Request, class Handler>
    static auto forRole(Handler handler) {
        return [handler](Session& session, [[maybe_unused]] const Request& request) {
            if (!session.role) return Log::info("{} came before a login", Request::messageName);
            if constexpr (std::invocable<Handler, Role&, const Request&>)
                handler(*session.role, request);
            else
                handler(*session.role);
        };
    }

    template <class Request, class Handler>
    static void add(Handler handler, bool isFallback) {
        static_assert(Request::messageDirection == MessageDirection::Request);
        Server::instance().addHandler(
            Request::messageName,
            [handler](Session& session, const wire::Message& message) {
                handler(session, message.as<Request>());
            },
            isFallback);
    }
};

} // namespace jade::practice
