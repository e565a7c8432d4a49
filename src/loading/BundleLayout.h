#pragma once

#include "Config.h"

#include <string_view>

/// The names that the client and the update server's tooling agree on. See docs/updates.md.
namespace jade::BundleLayout {

/// Tables and maps are plain files in this folder of the data folder, which overlays the package.
inline constexpr std::string_view scriptFolder = "script/";
/// Every other resource lies in zip archives below this one, under its name in the package.
inline constexpr std::string_view bundleFolder = "assets/_resources/";

constexpr bool isPlainFile(std::string_view file) {
    return file.ends_with(".table") || file == "UI/theme.xml";
}
constexpr bool isBundled(std::string_view file) {
    for (const std::string_view extension : {".xml", ".json", ".wav", ".png", ".sprite"})
        if (file.ends_with(extension)) return !isPlainFile(file);
    return false;
}

/// The manifest that comes with the application, as a file of the package.
inline constexpr std::string_view shippedManifest = "loading/Version.table";

/// The manifest's key of the bundle that holds the dependency graph.
constexpr std::string_view dependencyKey(Platform platform) {
    return platform == Platform::Ios ? "ios.ab" : "android.ab";
}
/// That bundle's one entry: a JSON object from a bundle's path to the paths of those it needs directly.
inline constexpr std::string_view dependencyEntry = "dependencies.json";

} // namespace jade::BundleLayout
