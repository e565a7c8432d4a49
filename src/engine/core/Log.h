#pragma once

#include "engine/core/Context.h"
#include "engine/core/Signal.h"

#include <fmt/format.h>

#include <string_view>

namespace jade {

enum class LogLevel { Info, Warning, Error };

/// The client's log. It goes to standard error and to whoever listens; no file is written.
class Log : public Singleton<Log> {
public:
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// Also works in a program that has no context.
    static void write(LogLevel level, std::string_view line);

    Signal<LogLevel, std::string_view> onLine;
    bool toStandardError = true;
};

} // namespace jade
