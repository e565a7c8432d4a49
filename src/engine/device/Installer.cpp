/*
 * Checks that the package is a regular file and logs its path; a failed lookup counts as missing
 * and does not throw.
 */
#include "engine/device/Installer.h"

#include "engine/core/Log.h"

namespace jade {

std::string LocalInstaller::install(const std::filesystem::path& package, Mode) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(package, error)) return "the package is missing";
    Log::info("[Installer] ready to install {}", package.string());
    return {};
}

} // namespace jade
