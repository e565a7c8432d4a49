#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jade {

/// An application package on the update server.
struct InstallerPackage {
    std::string version;
    std::int64_t size = 0;
    std::string digest;

    bool operator==(const InstallerPackage&) const = default;
};

/// The version-check file: what the devices of one update track do before they play.
struct VersionCheck {
    enum class Outcome { Install, Update, Start };

    /// The track of a device that was given none.
    static constexpr const char* defaultTrack = "test";

    /// Throws a Failure when the text is malformed, or the package's version is unfit for a file name.
    static VersionCheck parse(std::string_view text);
    std::string text() const;
    /// Where a track's file lies on the update server.
    static std::string pathOf(std::string_view track);

    bool operator==(const VersionCheck&) const = default;

    Outcome outcome = Outcome::Update;
    InstallerPackage package; ///< For `Install` only.
};

} // namespace jade
