#pragma once

#include <string>
#include <vector>

namespace jade {

class FileSource;

/// A file as the phones get it: a table as it stands, or a bundle.
struct ReleaseFile {
    std::string key; ///< Its row of the manifest.
    bool isImage = false;
    std::string path;
    std::string content;
};

/// Sorts a package's resources into plain files, bundles and image bundles, and adds the dependency graph.
/// Throws on a table that does not parse, and on a name that a manifest cannot hold.
std::vector<ReleaseFile> buildRelease(FileSource& package);

} // namespace jade
