/*
 * Passes developers' messages to Log at a fixed level each, with the module variants first
 * checking openModules_, which starts empty, so that every module is silent until
 * setModuleLogState turns it on.
 */
#include "utils/CarpPrint.h"

#include "engine/core/Log.h"
#include "utils/TableUtil.h"
#include "utils/Text.h"

namespace jade {

void CarpPrint::log(std::string_view text) {
    Log::write(LogLevel::Info, text);
}

void CarpPrint::logWarning(std::string_view text) {
    Log::write(LogLevel::Warning, text);
}

void CarpPrint::logError(std::string_view text) {
    Log::write(LogLevel::Error, text);
}

void CarpPrint::logColor(std::string_view text) {
    log(colored(text, "FFCE00FF"));
}

void CarpPrint::logModule(std::string_view module, std::string_view text) {
    if (isOpenModuleLog(module)) log(text);
}

void CarpPrint::logTableModule(std::string_view module, std::string_view title, const Literal& table,
                               const std::source_location& caller) {
    // The default argument records where logTableModule was called; handing it on gives PrintTable
    // that place instead of this line.
    if (isOpenModuleLog(module)) PrintTable(title, table, caller);
}

bool CarpPrint::isOpenModuleLog(std::string_view module) {
    return instance().openModules_.contains(module);
}

void CarpPrint::setModuleLogState(std::string_view module, bool on) {
    if (on)
        instance().openModules_.emplace(module);
    else
        instance().openModules_.erase(std::string(module));
}

} // namespace jade
