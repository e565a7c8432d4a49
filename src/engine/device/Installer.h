#pragma once

#include "engine/core/Context.h"

#include <filesystem>
#include <string>

namespace jade {

/// The platform's installer of application packages: the only way by which the client's code changes.
class Installer : public Singleton<Installer> {
public:
    enum class Mode {
        Normal,
        Alternative, ///< Whatever the platform has to offer when the normal way was refused.
    };

    /// Hands the package over. Answers an error text, which is empty on success.
    virtual std::string install(const std::filesystem::path& package, Mode mode) = 0;
};

/// Stands in where there is no platform installer: it says where the package lies, and runs nothing.
class LocalInstaller : public Installer {
public:
    std::string install(const std::filesystem::path& package, Mode mode) override;
};

} // namespace jade
