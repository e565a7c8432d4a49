/*
 * Turns the text of a version-check file into a VersionCheck and back. Both directions go by one
 * table of outcome names. A package is read and written for Install alone, and keeps its default
 * values otherwise.
 */
#include "loading/VersionCheck.h"

#include "Config.h"
#include "engine/io/Digest.h"
#include "loading/Manifest.h"
#include "utils/TableLiteral.h"

#include <algorithm>
#include <array>

namespace jade {

namespace {

// The order follows the Outcome enumerators, since parse casts the index and text looks the name
// up by it: "update" lies at 1, which is Outcome::Update.
constexpr std::array<std::string_view, 3> outcomeNames{"install", "update", "start"};

InstallerPackage readPackage(const Literal& fields) {
    InstallerPackage package{fields["version"].text(), fields["size"].integer(), fields["digest"].text()};
    // A path may hold slashes, so they are ruled out separately: the version has to be a single
    // file name.
    ensure(isUpdatePath(package.version) && package.version.find('/') == std::string::npos,
           "the package's version is unfit for a file name");
    ensure(package.size >= 0, "the package's size is negative");
    ensure(Digest::isWellFormed(package.digest), "the package's digest is malformed");
    return package;
}

} // namespace

VersionCheck VersionCheck::parse(std::string_view text) {
    const Literal fields = TableLiteral::parseFile(text, "version check");
    const auto name = std::ranges::find(outcomeNames, fields["outcome"].text());
    ensure(name != outcomeNames.end(), "the outcome is none of {}", fmt::join(outcomeNames, ", "));

    VersionCheck check{.outcome = static_cast<Outcome>(name - outcomeNames.begin())};
    if (check.outcome == Outcome::Install) check.package = readPackage(fields);
    return check;
}

std::string VersionCheck::text() const {
    std::string text = fmt::format("outcome = \"{}\",\n", outcomeNames.at(static_cast<std::size_t>(outcome)));
    if (outcome == Outcome::Install)
        text += fmt::format("version = \"{}\",\nsize = {},\ndigest = \"{}\",\n", package.version,
                            package.size, package.digest);
    return text;
}

std::string VersionCheck::pathOf(std::string_view track) {
    return fmt::format("ver/{}/{}", track, Config::instance().VERSION_CHECK);
}

} // namespace jade
