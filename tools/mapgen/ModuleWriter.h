#pragma once

#include "art/Outputs.h"
#include "mapgen/Layout.h"

#include <set>

namespace jade::mapgen {

/// Writes map files in the client's format, and each tile that they use, once.
class ModuleWriter {
public:
    explicit ModuleWriter(art::Sink& sink) : sink_(sink) {}

    /// Writes every module of a plan.
    void write(const Source& plan, const Layout& layout);

private:
    std::string tilesOf(const Terrain& terrain);
    /// Paints them only when asked, for the first module of a plan that names their folder.
    std::string piecesOf(const std::string& folder, const Layout& layout, bool paint);
    std::string assetPathOf(const Tile& tile);

    art::Sink& sink_;
    std::set<std::string> paintedTiles_;
};

} // namespace jade::mapgen
