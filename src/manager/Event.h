#pragma once

#include <string_view>

namespace jade {

/// An event of the bus (EventManager.h) and the types of its arguments. Declare it once, beside its owner:
///
///     namespace events {
///     inline constexpr Event<std::string> hideUI{"[MainUI]hideUI"};
///     }
///
/// The name is the event's identity. Arguments reach the listeners as const references.
template <class... Args>
struct Event {
    std::string_view name;
};

} // namespace jade
