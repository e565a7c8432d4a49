#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"

#include <source_location>

namespace jade {

class Literal;

/// Log lines for developers, some of them behind a switch per module that the console turns on.
class CarpPrint : public Singleton<CarpPrint> {
public:
    static void log(std::string_view text);
    static void logWarning(std::string_view text);
    static void logError(std::string_view text);
    /// Stands out in the on-screen log.
    static void logColor(std::string_view text);

    /// These two write only while the module is switched on. Module words are free and case-sensitive.
    static void logModule(std::string_view module, std::string_view text);
    static void logTableModule(std::string_view module, std::string_view title, const Literal& table,
                               const std::source_location& caller = std::source_location::current());

    static bool isOpenModuleLog(std::string_view module);
    static void setModuleLogState(std::string_view module, bool on);

private:
    StringSet openModules_;
};

} // namespace jade
