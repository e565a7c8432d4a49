/*
 * Writes a line to standard error, then hands it to the listeners.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace jade {
namespace {

std::string_view prefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info: break;
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}

} // namespace

void Log::write(LogLevel level, std::string_view line) {
    // Without a context there are no settings and no listeners, so the line goes to standard
    // error.
    Log* const log = Context::currentOrNull() ? &instance() : nullptr;
    if (!log || log->toStandardError) {
        const std::string text = fmt::format("{}{}\n", prefixOf(level), line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    // Listeners get the bare line, without prefix, even when standard error is off.
    if (log) log->onLine(level, line);
}

} // namespace jade
