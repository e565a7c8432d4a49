/*
 * Follows the names by which maps, tables and art refer to one another and checks that they lead
 * to something: a portal to an arrival, a monster to its body, an NPC to ground he can stand on.
 * Map tests go from a row of excel::Scene to its module and compare that with the tables and with
 * the pictures themselves. Tests of placement gather their findings in a list and fail at the end,
 * so that one run shows the bad places together.
 */
#include "common/CreatureTables.h"
#include "common/MapModule.h"
#include "common/NpcPlacement.h"
#include "common/SceneTables.h"
#include "common/SkillTables.h"
#include "engine/io/Resources.h"
#include "engine/render/Bitmap.h"
#include "module/BossIllustrated/IllustratedTables.h"

#include <gmock/gmock.h>

#include <cmath>

namespace jade {
namespace {

/// The shipped maps and tables name one another; these tests follow every such name.
class WorldContent : public testing::Test {
protected:
    static const MapModule& moduleOf(int mapId) { return MapModule::load(excel::Scene.at(mapId)->mapFile); }

    static void expectWalkable(int mapId, double x, double z, std::string_view what) {
        const MapModule& map = moduleOf(mapId);
        // The origin is the map's middle, so on a map 2048 wide x must lie strictly between -1024
        // and 1024. The grid alone would not do, because a position without an entry reads as open
        // ground.
        const bool isOnMap = std::abs(x) * 2 < map.width() && std::abs(z) * 2 < map.height();
        EXPECT_TRUE(isOnMap && !map.grounds.isWall(x, z)) << what << " on map " << mapId;
    }

    /// An empty name means none.
    void expectFile(const std::string& folder, const std::string& name, const char* extension) {
        const std::string file = folder + name + extension;
        // The second of insert is false for a file already asked for, so a missing file is read
        // and reported once in a test, however many rows name it.
        if (!name.empty() && seen_.insert(file).second) EXPECT_TRUE(Resources::instance().read(file)) << file;
    }

private:
    Context context_;
    std::set<std::string> seen_;
};

TEST_F(WorldContent, EveryMapCanBeEnteredAndLeadsSomewhere) {
    for (const auto& [mapId, scene] : excel::Scene) {
        const MapModule& map = moduleOf(mapId);
        ASSERT_TRUE(map.findArrival("1")) << mapId;
        expectFile("Audio/", scene->audio, ".wav");
        for (const auto& [name, portal] : map.portals)
            EXPECT_TRUE(moduleOf(portal.targetMapId().value()).findArrival(portal.gotoEntityId))
                << mapId << name;
        for (const auto& [name, area] : map.monsters)
            EXPECT_TRUE(excel::Monster.contains(area.id)) << area.id;
        for (const auto& [name, thing] : map.collections)
            EXPECT_TRUE(excel::Collect.contains(thing.id)) << thing.id;
        for (const auto& [name, effect] : map.effects) expectFile("Effect/", effect.id, ".json");
        for (const auto& [id, placed] : npc::getMapNpcs(mapId)) {
            EXPECT_TRUE(excel::Npc.contains(id)) << id;
            expectWalkable(mapId, placed.x, placed.z, id);
        }
        if (!scene->transNpc.empty())
            EXPECT_TRUE(npc::getMapNpcs(scene->transNpcMap).contains(scene->transNpc));
    }
    // npcId decides how a row is read: if empty, the row leads to the arrival that destinations
    // names, otherwise to that NPC, on the same sceneRefId either way.
    for (const auto& [key, row] : excel::transfer)
        EXPECT_TRUE(row->npcId.empty() ? moduleOf(row->sceneRefId).findArrival(row->destinations) != nullptr
                                       : npc::getMapNpcs(row->sceneRefId).contains(row->npcId))
            << key;
    for (const auto& [key, row] : excel::createMonster) {
        EXPECT_TRUE(excel::Monster.contains(row->monsterId)) << row->monsterId;
        expectWalkable(row->mapId, row->x, row->z, row->monsterId);
    }
}

TEST_F(WorldContent, EveryNpcStandsOnOpenGround) {
    // Figures are drawn over every building, tree and rock of a map, so that one whose feet are on such a
    // picture stands on its roof or in its crown; nor does he stand on a wall, or behind something tall.
    constexpr double enlarged = 1.25; // The client draws buildings a quarter larger than their scale.
    constexpr std::uint32_t opaque = 200;
    // A picture that cannot be read is kept as an empty optional, so it is not tried again.
    // Entries of a std::map stay where they are when others are added, which lets pictureOf return
    // a reference.
    std::map<std::string, std::optional<Bitmap>> pictures;
    const auto pictureOf = [&](const std::string& path) -> const std::optional<Bitmap>& {
        auto [found, isNew] = pictures.try_emplace(path);
        if (isNew)
            if (const auto file = Resources::instance().read(path + ".png"))
                found->second = Bitmap::decode(*file);
        return found->second;
    };
    std::vector<std::string> problems;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& [mapId, scene] : excel::Scene)
        for (const auto& [id, placed] : npc::getMapNpcs(mapId)) {
            if (!seen.insert({scene->mapFile, id}).second) continue;
            const MapModule& map = moduleOf(mapId);
            const auto problem = [&](std::string_view what) {
                problems.push_back(
                    fmt::format("{} of {} at {} {} {}", id, scene->name, placed.x, placed.z, what));
            };
            // The feet are taken as 32 units wide, one cell: their middle and 16 to each side. The
            // first point that fails ends the loop, so an NPC is reported once at most.
            for (const double side : {-16.0, 0.0, 16.0}) {
                const double x = placed.x + side, z = placed.z;
                if (map.grounds.isWall(x, z) || map.grounds.isTransparent(x, z)) {
                    problem("on a wall or behind something tall");
                    break;
                }
                const auto isOn = [&](const MapBuilding& building) {
                    const std::optional<Bitmap>& picture = pictureOf(building.assetPath);
                    if (!picture) return false;
                    const double width = picture->width * building.scaleX * enlarged,
                                 height = picture->height * building.scaleY * enlarged;
                    // A building's x and y are its middle, and y grows upward while picture rows
                    // grow downward. A picture of 100 by 80 at scale 1 covers 125 by 100; placed
                    // at 0, 0 its left is -62.5 and its top 50, so the point 0, 0 falls on column
                    // 50, row 40.
                    const double left = building.x - width / 2, top = building.y + height / 2;
                    // The right and bottom edges are left out, which keeps column below the
                    // picture's width and row below its height.
                    if (x < left || x >= left + width || z > top || z <= top - height) return false;
                    const auto column = static_cast<int>((x - left) / width * picture->width),
                               row = static_cast<int>((top - z) / height * picture->height);
                    // The top byte is the alpha. From 201 of 255 a pixel counts as solid, so soft
                    // shadows and edges do not.
                    return picture->at(column, row) >> 24 > opaque;
                };
                if (const auto on = std::ranges::find_if(map.buildings, isOn); on != map.buildings.end()) {
                    problem("on " + on->assetPath);
                    break;
                }
            }
        }
    EXPECT_THAT(problems, testing::IsEmpty());
}

/// The edges of its map at which a portal stands, of "NESW": those whose outer fifth of the map it lies in,
/// two at a corner. A portal at none is a door within the map, such as a cave's mouth or a palace's gate.
std::string edgesOf(const MapModule& map, const MapPortal& portal) {
    // The middle of the map becomes 0 and its edges -1 and 1, so the part beyond .6 is .4 of a
    // span of 2, a fifth. A portal at .7, .8 on this scale gives "NE".
    const double x = portal.x * 2 / map.width(), y = portal.y * 2 / map.height();
    std::string edges;
    for (const auto& [edge, lies] :
         {std::pair{'N', y >= .6}, {'E', x >= .6}, {'S', y <= -.6}, {'W', x <= -.6}})
        if (lies) edges += edge;
    return edges;
}

TEST_F(WorldContent, MapsThatPortalsJoinLieOnTheSideOfEachOtherThatTheirPortalsFace) {
    // The map window writes each portal's destination beside it. A portal at the east edge of one map to
    // another says that the other lies east, so that the portal back stands at its west edge; and whoever
    // comes through a portal arrives beside the portal that leads back.
    constexpr std::string_view edges = "NESW", opposites = "SWNE";
    std::vector<std::string> problems;
    int joined = 0;
    for (const auto& [from, scene] : excel::Scene)
        for (const auto& [key, portal] : moduleOf(from).portals) {
            const int to = portal.targetMapId().value();
            const MapModule& there = moduleOf(to);
            const MapArrival* arrival = there.findArrival(portal.gotoEntityId);
            // Stays infinite when no portal leads back or the arrival is not found, and the
            // distance is then not judged.
            double nearestBack = INFINITY;
            for (const auto& [backKey, back] : there.portals) {
                if (back.targetMapId() != from) continue;
                // This comes before the filter on edges, so arrivals are judged for doors within a
                // map and in both directions too. With several ways back, the nearest counts.
                if (arrival)
                    nearestBack = std::min(nearestBack, std::hypot(arrival->x - back.x, arrival->y - back.y));
                const std::string out = edgesOf(moduleOf(from), portal), in = edgesOf(there, back);
                // Two portals that lead to each other's maps are met once from each side; from >
                // to drops the second meeting.
                if (out.empty() || in.empty() || from > to) continue;
                ++joined;
                // One matching edge is enough: "NE" and "W" agree through E, whose place in edges
                // is that of W in opposites.
                if (std::ranges::none_of(out, [&](char edge) {
                        return in.find(opposites[edges.find(edge)]) != std::string::npos;
                    }))
                    problems.push_back(fmt::format("{} has {} at its {} edge, and {} has {} at its {}",
                                                   scene->name, excel::Scene.at(to)->name, out,
                                                   excel::Scene.at(to)->name, scene->name, in));
            }
            if (std::isfinite(nearestBack) && nearestBack > 400)
                problems.push_back(fmt::format("from {} one arrives on {} far from the way back", from, to));
        }
    // Keeps the test from passing merely because no pair of portals was found to judge.
    EXPECT_GE(joined, 7);
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(WorldContent, TheWalkGridAgreesWithWhatIsDrawn) {
    const GroundGrid& village = moduleOf(1).grounds;
    // 1536, 320 is column 48, row 10, or key 4800010 of the grid; the bridge is ten rows from it
    // in the same column. These points are tied to the drawn maps and must move with them.
    EXPECT_TRUE(village.isWall(1536, 320)) << "the river";
    EXPECT_EQ(village.at(1536, 0), GROUND_OPEN) << "the bridge";
    EXPECT_TRUE(village.isWall(352, 416)) << "inside the herbalist's";
    EXPECT_EQ(village.at(352, 544), GROUND_TRANSPARENT) << "behind its roof";

    const GroundGrid& town = moduleOf(2).grounds;
    EXPECT_EQ(town.at(0, 0), GROUND_SAFE) << "the square";
    EXPECT_FALSE(town.isWall(0, -2528)) << "the gateway";
    EXPECT_TRUE(town.isWall(192, -2528)) << "beside it";
}

/// A map whose ground is one picture, cut from its top left into pieces of 2048 units, and what else it
/// holds. What is none here was left to the maps' makers.
struct PictureMap {
    std::vector<std::string> modules;
    // Where the pieces lie below Map/. It need not be the module's name: mzrqE is drawn from hld3.
    std::string folder;
    int rows = 0, columns = 0;
    std::optional<std::pair<int, int>> cells;
    std::optional<bool> isSinglePicture;
    std::optional<std::vector<std::string>> npcs;
    std::optional<std::vector<int>> portals; ///< The maps that they lead to, in order.
    std::optional<std::vector<std::string>> effects;
};

/// The width and height that a PNG file gives in its header.
std::pair<int, int> pictureSize(const std::string& png) {
    // PNG numbers are big-endian, so the bytes 0, 0, 8, 0 make 2048. The casts matter where char
    // is signed: a byte of 128 or more would otherwise become negative and spoil the result.
    const auto number = [&](std::size_t at) {
        return (std::uint8_t(png.at(at)) << 24) | (std::uint8_t(png.at(at + 1)) << 16) |
               (std::uint8_t(png.at(at + 2)) << 8) | std::uint8_t(png.at(at + 3));
    };
    // The signature takes 8 bytes, and the length and type of the first chunk another 8, so the
    // width starts at 16 and the height at 20. at() throws if the file is shorter.
    return {number(16), number(20)};
}

TEST_F(WorldContent, ThePictureMapsShipAsTheirTableSays) {
    using Ids = std::vector<std::string>;
    using Maps = std::vector<int>;
    const Ids none;
    const auto times = [](int count, const std::string& id) { return Ids(std::size_t(count), id); };
    // {} and none differ: {} leaves the optional empty, so the check is skipped, while none is an
    // empty list, so the module must hold no such entry. Members left off the end of a row are
    // skipped too.
    const PictureMap table[]{
        {{"1"}, "1", 3, 3, {{178, 178}}, {}, {}, {}, none},
        {{"2"}, "2", 4, 5},
        {{"3"}, "3", 4, 5},
        {{"4"}, "4", 2, 3, {{188, 127}}, true, none, Maps{3, 5, 5, 5, 51}, none},
        {{"4_1"}, "4_1", 2, 3, {{148, 110}}, true, none, Maps{}, times(12, "10005")},
        {{"5"}, "5", 1, 1, {{62, 53}}, true, none, Maps{4, 4, 4}, none},
        {{"brm"},
         "brm",
         2,
         3,
         {{189, 120}},
         true,
         Ids{"npc_86", "npc_87", "npc_88"},
         Maps{6, 61, 81, 101, 111},
         none},
        {{"cyd"}, "cyd", 4, 4, {{239, 194}}, true, none, Maps{}, none},
        {{"fb4", "fb4-1"}, "4", 2, 3, {{188, 127}}, true, none, Maps{2}, none},
        {{"fb4-2"}, "4", 2, 3, {{188, 127}}, true, none, Maps{}, none},
        {{"kd"}, "kd", 2, 3, {{174, 110}}},
        {{"mzrqE"}, "hld3", 2, 3, {{130, 100}}, true, none, Maps{}, times(4, "10004")},
    };
    constexpr int side = 2048;
    for (const PictureMap& row : table)
        for (const std::string& name : row.modules) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(MapModule::exists(name));
            const MapModule& map = MapModule::load(name);
            EXPECT_TRUE(map.tiles.empty());
            // Rounds up: a width of 5000 needs (5000 + 2047) / 2048 = 3 columns.
            const int columns = (map.width() + side - 1) / side, rows = (map.height() + side - 1) / side;
            EXPECT_EQ(std::pair(rows, columns), std::pair(row.rows, row.columns));
            // With the count right and each expected key found below, no piece can be left over.
            EXPECT_EQ(map.backgrounds.size(), std::size_t(rows * columns));
            for (int pieceRow = 0; pieceRow < rows; ++pieceRow)
                for (int column = 0; column < columns; ++column) {
                    const std::string key = fmt::format("2048_{}_{}", pieceRow, column);
                    const auto found = map.backgrounds.find(key);
                    ASSERT_NE(found, map.backgrounds.end()) << key;
                    const MapPiece& piece = found->second;
                    EXPECT_EQ(piece.assetPath, "Map/" + row.folder + "/" + key);
                    // The last piece is cut to what remains of the map: 5000 - 4096 = 904 for
                    // column 2 of a map 5000 wide.
                    const int width = std::min(side, map.width() - column * side);
                    const int height = std::min(side, map.height() - pieceRow * side);
                    const auto file = Resources::instance().read(piece.assetPath + ".png");
                    ASSERT_TRUE(file) << piece.assetPath;
                    EXPECT_EQ(pictureSize(*file), std::pair(width, height)) << key;
                    // Pieces are placed by their middle: that same column 2 is at -2500 + 4096 +
                    // 452 = 2048. y has the opposite signs, since rows are counted from the top.
                    EXPECT_EQ(piece.x, -map.width() / 2.f + column * side + width / 2.f) << key;
                    EXPECT_EQ(piece.y, map.height() / 2.f - pieceRow * side - height / 2.f) << key;
                }
            if (row.cells) EXPECT_EQ(std::pair(map.cellWidth, map.cellHeight), *row.cells);
            if (row.isSinglePicture) EXPECT_EQ(map.isSinglePicture, *row.isSinglePicture);
            if (row.npcs) {
                Ids npcs;
                for (const auto& [key, npc] : map.npcs) npcs.push_back(npc.id);
                // Sorted as text, where npc_100 comes before npc_86; the ids in the table have to
                // be written in that order.
                std::ranges::sort(npcs);
                EXPECT_EQ(npcs, *row.npcs);
            }
            if (row.portals) {
                Maps portals;
                for (const auto& [key, portal] : map.portals)
                    portals.push_back(portal.targetMapId().value_or(0));
                std::ranges::sort(portals);
                EXPECT_EQ(portals, *row.portals);
            }
            if (row.effects) {
                Ids effects;
                for (const auto& [key, effect] : map.effects) effects.push_back(effect.id);
                EXPECT_EQ(effects, *row.effects);
            }
        }
}

TEST_F(WorldContent, CreaturesAndSkillsHaveTheirArt) {
    for (const auto& [id, monster] : excel::Monster) {
        expectFile("", monster->bodyPath(), ".json");
        expectFile("Effect/", monster->dieEffect, ".json");
        for (const std::string& sound : {monster->audios.die, monster->audios.attack})
            expectFile("Audio/", sound, ".wav");
        for (const int skill : monster->skill) EXPECT_TRUE(excel::skill::Skill.contains(skill)) << id;
    }
    for (const auto& [id, look] : excel::playerMonster) EXPECT_TRUE(excel::Monster.contains(id)) << id;
    for (const auto& [id, npc] : excel::Npc) expectFile("", npc->bodyPath(), ".json");
    for (const auto& [id, collect] : excel::Collect) expectFile("", collect->bodyPath(), ".png");
    for (const auto& [id, skill] : excel::skill::Skill) {
        expectFile("", skill->iconPath(), ".png");
        expectFile("Effect/", skill->attackID, ".json");
        expectFile("Audio/", skill->attackAudio, ".wav");
        EXPECT_TRUE(skill->isPassive() || excel::skill::Utility.contains(skill->u1)) << id;
    }
    for (const auto& [id, utility] : excel::skill::Utility) {
        for (const std::string& effect : {utility->flyID, utility->bombID, utility->hitID})
            expectFile("Effect/", effect, ".json");
        expectFile("Audio/", utility->bombAudio, ".wav");
    }
    for (const auto& [id, buff] : excel::Buff) {
        expectFile("UI/Icon/buffIcon/", std::to_string(buff->iconPath), ".png");
        EXPECT_TRUE(excel::BuffCmd.contains(buff->cmd)) << id;
    }
}

TEST_F(WorldContent, AMonsterHasOneFaceWhereverItsNameIsShown) {
    // The portrait (boss frame, handbook) and the body (world, boss hub) are one model seen two ways.
    std::map<int, std::string> bodyOfHead;
    std::map<std::string, int> headOfBody;
    std::map<std::string, std::string> bodyOfName;
    for (const auto& [id, monster] : excel::Monster) {
        // try_emplace returns the entry already there, so a row is compared with the first of its
        // kind. Both directions are needed: body A with head 1 and later with head 2 passes this
        // line, as head 2 is new, but fails the next.
        EXPECT_EQ(bodyOfHead.try_emplace(monster->head, monster->body).first->second, monster->body) << id;
        EXPECT_EQ(headOfBody.try_emplace(monster->body, monster->head).first->second, monster->head) << id;
        // This goes one way only: a name has one body, while a body may go by several names.
        EXPECT_EQ(bodyOfName.try_emplace(monster->name, monster->body).first->second, monster->body)
            << id << " " << monster->name;
    }
    for (const auto& [key, entry] : excel::handbook) {
        const auto boss = excel::Monster.find(entry->bossid);
        EXPECT_TRUE(boss && boss->name == entry->name)
            << key << " " << entry->name << " is " << entry->bossid;
    }
}

TEST_F(WorldContent, TheReviveRuleIsReadByItsKind) {
    // The two maps give different pairs, so a reader that returned one rule for both could not
    // pass.
    const ReviveRule town = excel::Scene.at(2)->revive, ranking = excel::Scene.at(307)->revive;
    EXPECT_EQ(std::tuple(town.gold, town.second), std::tuple(188, 60));
    EXPECT_EQ(std::tuple(ranking.gold, ranking.second), std::tuple(0, 10));
}

} // namespace
} // namespace jade
