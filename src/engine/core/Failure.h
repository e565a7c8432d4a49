#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace jade {

/// A broken invariant. It ends the current callback; the guard around that callback logs it (Guard.h).
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwFailure(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throwFailure(format, fmt::make_format_args(args...));
}

template <class Condition, class... Args>
void ensure(const Condition& holds, fmt::format_string<Args...> format, Args&&... args) {
    if (!holds) [[unlikely]]
        throwFailure(format, fmt::make_format_args(args...));
}

} // namespace jade
