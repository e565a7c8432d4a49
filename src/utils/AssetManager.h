#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "engine/io/Zip.h"

#include <filesystem>
#include <vector>

namespace jade {

/// The phones' source of resources: the bundles in the data folder, found through the update's manifest.
/// A resource's own bundle is opened when it is first asked for, and then stays. Its image bundle is left to
/// AyncLoader; until that has brought it in, the picture is missing.
class AssetManager : public Singleton<AssetManager> {
public:
    /// The files of one bundle, by their names in the package.
    using Assets = Zip::Entries;

    enum class Half { Own, Image };

    /// Reads the dependency graph, and from then on serves Resources. The update must have run.
    static void init();

    /// One file of a resource.
    static const std::string* Load(std::string_view file);
    /// Every file in one of a resource's bundles. The image bundle stands in for an own one that it lacks.
    static const Assets* LoadAll(std::string_view path, Half half);
    /// Every file of a bundle. One that does not open is tried again the next time.
    static const Assets* srcLoad(const std::string& bundle);
    /// Opens the bundles that this one needs, directly or not.
    static void depend(const std::string& bundle);

    /// Unpacks a bundle from the data folder or, where it was shipped with the application, from the package.
    /// It touches no state, so any thread may call it.
    static std::optional<Assets> open(const std::filesystem::path& dataFolder, const std::string& bundle);

    /// The open bundles, by their paths.
    StringMap<Assets> loadedList;

private:
    StringSet loadedDepends_;
    StringMap<std::vector<std::string>> dependencies_;
};

} // namespace jade
