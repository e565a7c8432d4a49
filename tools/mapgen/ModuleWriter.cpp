/*
 * Writes a table for each name of each module in a plan, holding its entities, ground, effects and
 * walk codes. The walk codes are worked out first, so a spot that cannot be reached throws before
 * anything is written. Ground comes either as large painted pieces or as tiles, and the tiled
 * version is built once, when a module first needs it. Pictures go to the sink along the way:
 * pieces once per folder in a plan, blended tiles once in the writer's lifetime.
 */
#include "mapgen/ModuleWriter.h"

#include "mapgen/GroundPicture.h"
#include "mapgen/WalkGrid.h"

#include <fmt/format.h>
#include <map>

namespace jade::mapgen {
namespace {

// Entries must bring their own commas. The section ends in one too, so sections can simply be
// joined.
std::string section(std::string_view key, std::string_view entries) {
    return fmt::format("{} = {{\n{}}},\n", key, entries);
}

std::string position(Point point) {
    return fmt::format("x = {}, y = {}", point.x, point.y);
}

/// Without what lies flat, where the ground's picture holds that.
std::string buildingsOf(const Layout& layout, bool withFlat) {
    // The client enlarges buildings by a quarter. This undoes it, for unscaled pictures are drawn far faster.
    constexpr double scale = 0.8;
    std::string entries;
    // `order` rises only for props that are written, in the layout's drawing order: the third gets
    // -98. The place given is the centre of the picture, not the point where the prop stands.
    for (int order = -100; const auto& [prop, at] : layout.props)
        if (withFlat || !prop->isFlat)
            entries += fmt::format(
                "{{ assetPath = \"{}\", id = \"{}\", scaleX = {}, scaleY = {}, sortingOrder = {}, {} }},\n",
                prop->assetPath, prop->name, scale, scale, order++, position(prop->pictureAt(at).centre));
    return entries;
}

/// The module's own, and unless it says "own", those of the props.
std::string effectsOf(const Source& module, const Layout& layout) {
    std::string entries;
    int number = 0;
    // One counter serves both sources, so the keys e1, e2 and so on never clash within a module.
    const auto add = [&](const std::string& id, Point at) {
        entries += fmt::format("e{} = {{ id = \"{}\", {} }},\n", ++number, id, position(at));
    };
    for (const Source& effect : module.children())
        if (effect.name() == "effect")
            for (const Point at : effect.points("at")) add(effect.text("id"), at);
    // Any other value is refused, since the mere presence of the attribute switches the props'
    // effects off.
    if (module.has("effects") && module.text("effects") != "own")
        module.fail("'effects' can only be \"own\"");
    if (!module.has("effects"))
        for (const auto& [prop, at] : layout.props)
            if (!prop->effect.empty()) add(prop->effect, at + prop->effectOffset);
    return entries;
}

std::string groundsOf(const WalkGrid& grid) {
    // Column 2, row -3 becomes 199997, and column -1, row 5 becomes -99995. Keys stay distinct
    // while rows keep within 49999 of zero. Cells without a code are left out.
    constexpr int keysPerColumn = 100000;
    std::string entries;
    for (int column = -grid.reach().x; column <= grid.reach().x; ++column) {
        for (int row = -grid.reach().y; row <= grid.reach().y; ++row)
            if (const auto code = grid.codeAt(column, row))
                entries += fmt::format("[{}]={},", column * keysPerColumn + row, *code);
        entries += '\n';
    }
    return entries;
}

/// The list that an entity belongs in, and its fields other than its id and place.
std::pair<std::string, std::string> describe(const Source& entity) {
    constexpr int facingViewer = 4;
    // An entity's own size wins over the usual one: 64 by 64 for an arrival, but nothing for
    // monsters.
    const auto range = [&](Point usual) {
        const Point size = entity.point("size", usual);
        return fmt::format("rangeWidth = {}, rangeHeight = {}", size.x, size.y);
    };
    if (entity.name() == "npc")
        return {"npcs", fmt::format("orientation = {}", entity.number("facing", facingViewer))};
    if (entity.name() == "gather") return {"collections", "orientation = -1"};
    if (entity.name() == "arrival") return {"destinations", range({64, 64})};
    if (entity.name() == "monsters")
        return {"monsters",
                fmt::format("count = {}, orientation = -1, {}", entity.number("count", 1), range({0, 0}))};
    if (entity.name() == "portal")
        return {"portals", fmt::format("gotoMapId = \"{}\", gotoEntityId = \"{}\"", entity.text("map"),
                                       entity.text("arrival"))};
    // Since `fail` never returns, no list has to be made up for an unknown name.
    entity.fail("unknown element");
}

std::string entitiesOf(const Source& module) {
    // These two lists are written even when empty, the others only when something is in them. The
    // map also puts the lists in alphabetical order.
    std::map<std::string, std::string> lists{{"npcs", ""}, {"portals", ""}};
    for (int number = 0; const Source& entity : module.children()) {
        if (entity.name() == "effect") continue;
        const auto [list, fields] = describe(entity);
        // The number runs on across all kinds and skips effects: npc1, portal2, npc3. A portal's
        // key is also its id, so adding an entity before it changes that id.
        const std::string key = fmt::format("{}{}", entity.name(), ++number);
        lists[list] +=
            fmt::format("{} = {{ id = \"{}\", {}, {} }},\n", key, list == "portals" ? key : entity.text("id"),
                        fields, position(entity.point("at")));
    }
    std::string text;
    for (const auto& [list, entries] : lists) text += section(list, entries);
    return text;
}

} // namespace

void ModuleWriter::write(const Source& plan, const Layout& layout) {
    // Building the grid is also the check that every spot can be reached, so it stands ahead of
    // all writing.
    const std::string shared =
        fmt::format("cellWidth = {}, cellHeight = {},\n", layout.cells.x, layout.cells.y) +
        section("grounds", groundsOf(WalkGrid(layout)));
    std::string tiled;
    std::set<std::string> folders;
    for (const Source& module : plan.children()) {
        if (module.name() != "module") continue;
        std::string ground;
        if (module.has("pieces")) {
            // Several modules may share the pictures of one folder.
            const std::string folder = module.text("pieces");
            // `insert` reports true only the first time a folder turns up, so later modules list
            // its pieces without painting them again. Flat props are left out of the buildings
            // here, and the tiles stay an empty list.
            ground = fmt::format("backgroundFolder = \"{}\", isSinglePicture = true,\n", folder) +
                     section("backgrounds", piecesOf(folder, layout, folders.insert(folder).second)) +
                     section("tiles", "") + section("buildings", buildingsOf(layout, false));
        } else {
            // A plan whose modules all have pieces never gets here, and so paints no tiles. Once
            // built, the text is not empty even without entries, which makes this test enough.
            if (tiled.empty())
                tiled = section("tiles", tilesOf(layout.terrain)) +
                        section("buildings", buildingsOf(layout, true));
            ground = tiled;
        }
        const std::string rest = ground + section("effects", effectsOf(module, layout)) + shared;
        // Several names give the same table under several file names.
        for (const std::string& name : module.words("name"))
            sink_.writeBytes("map/" + name + ".table", entitiesOf(module) + rest);
    }
}

/// Named by row and column, from the top left.
std::string ModuleWriter::piecesOf(const std::string& folder, const Layout& layout, bool paint) {
    // Needed even when nothing is painted, for the number and places of the pieces.
    GroundPicture picture(layout);
    std::string entries;
    for (int row = 0; row < picture.pieces().y; ++row)
        for (int column = 0; column < picture.pieces().x; ++column) {
            const std::string id = fmt::format("{}_{}_{}", GroundPicture::pieceSide, row, column);
            const std::string assetPath = fmt::format("Map/{}/{}", folder, id);
            if (paint) sink_.writeImage(assetPath + ".png", picture.paint(column, row));
            // At -300 the pieces lie beneath the buildings, whose orders start at -100.
            entries +=
                fmt::format("[\"{}\"] = {{ assetPath = \"{}\", id = \"{}\", sortingOrder = -300, {} }},\n",
                            id, assetPath, id, position(picture.pieceAt(column, row).centre));
        }
    return entries;
}

/// Four plain tiles in a square are laid as one whole texture.
std::string ModuleWriter::tilesOf(const Terrain& terrain) {
    std::string entries;
    // Keys count from zero at the bottom left: with a reach of 4, column -4 becomes 0. The place
    // is the centre, so a whole texture at (0, 0) is put at (128, 128).
    const auto add = [&](int column, int row, int side, const std::string& assetPath) {
        entries += fmt::format("[\"{}_{}\"] = {{ assetPath = \"{}\", id = \"{}\", {} }},\n",
                               column + terrain.reach().x, row + terrain.reach().y, assetPath,
                               assetPath.substr(assetPath.rfind('/') + 1),
                               position(Point(column, row) * double(tileSide) + side / 2.0));
    };
    // The reach is even, so each square of four starts on an even column and row, where a texture
    // starts as well.
    for (int row = -terrain.reach().y; row < terrain.reach().y; row += 2)
        for (int column = -terrain.reach().x; column < terrain.reach().x; column += 2) {
            const auto quarter = [&](int index) { return terrain.tile(column + index % 2, row + index / 2); };
            // Neighbouring tiles share corners, so four plain ones must have the same ground, and
            // the first corner speaks for all. If one is mixed, all four go out as single tiles.
            if (quarter(0).isPlain() && quarter(1).isPlain() && quarter(2).isPlain() && quarter(3).isPlain())
                add(column, row, textureSide, quarter(0).corners[0]->assetPath);
            else
                for (int index = 0; index < 4; ++index)
                    add(column + index % 2, row + index / 2, tileSide, assetPathOf(quarter(index)));
        }
    return entries;
}

std::string ModuleWriter::assetPathOf(const Tile& tile) {
    const std::string assetPath = "Map/Tile/blend/" + tile.id();
    // The id names all that decides a tile's look, so an id seen before needs no second painting,
    // whichever plan it came from.
    if (paintedTiles_.insert(assetPath).second) sink_.writeImage(assetPath + ".png", tile.paint());
    return assetPath;
}

} // namespace jade::mapgen
