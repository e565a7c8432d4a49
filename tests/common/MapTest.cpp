/*
 * Writes small map modules into a test package and checks what is made of them: a ground grid
 * looked up by position, and one NPC list per map, joined from the module and the createNpc table.
 * Both are kept after the first request, so files and overrides must be in place before it.
 */
#include "common/CreatureTables.h"
#include "common/MapModule.h"
#include "common/NpcPlacement.h"
#include "common/SceneTables.h"
#include "support/ResourceTest.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::Key;

constexpr auto emptyLists =
    "buildings = {}, effects = {}, portals = {}, tiles = {}, cellWidth = 9, cellHeight = 9,";

class MapFile : public ResourceTest {
protected:
    /// Map 900, on a module of its own.
    void addMap(const std::string& contents) {
        package->files["map/test.table"] = emptyLists + contents;
        TableStore::applyOverride(
            "Scene", TableLiteral::parse(R"([900] = {mapFile = "test"}, [901] = {name = "bare"})"));
    }
};

TEST_F(MapFile, PositionsFindTheirCellsZone) {
    // A key is column * 100000 + row, in cells of 32 units: 1099937 is column 11, row -63, and -1
    // is column 0, row -1. Value 0 is a wall, 1 transparent, 2 safe and 3 both.
    addMap("npcs = {}, grounds = {[1099937] = 0, [-1] = 3, [100000] = 1, [-100000] = 2}, IDCounter = 4");
    const GroundGrid& grid = MapModule::load("test").mark();
    EXPECT_EQ(&grid, &MapModule::load("test").grounds);

    EXPECT_TRUE(grid.isWall(11 * 32, -63 * 32));
    EXPECT_TRUE(grid.isSafe(0, -32) && grid.isTransparent(0, -32));
    // Cells are centred on multiples of 32 and own their lower edge, so -16 is still column 0
    // while 16 is already column 1.
    EXPECT_EQ(grid.at(-16, 0), GROUND_OPEN);
    EXPECT_EQ(grid.at(16, 0), GROUND_TRANSPARENT);
    EXPECT_EQ(grid.at(-16.1, 0), GROUND_SAFE);
    // Row 100000 must not alias column 1, and no position may overflow.
    for (const double wild : {100000.0 * 32, 1e300, std::nan("")}) EXPECT_EQ(grid.at(0, wild), GROUND_OPEN);
}

TEST_F(MapFile, AMissingOrIncompleteModuleIsRefused) {
    addMap("npcs = {}");
    EXPECT_THROW(MapModule::load("test"), Failure);
    EXPECT_THROW(MapModule::load("nowhere"), Failure);
}

TEST_F(MapFile, NpcsStandOnCellCentresAndFaceTheirWay) {
    addMap(R"(grounds = {}, npcs = {a = {id = "npc_1", x = -16, y = 48, orientation = 3},
                                    b = {id = "npc_2", orientation = -1}, c = {id = "npc_3", orientation = 8}})");
    const npc::List& list = npc::getMapNpcs(900);
    const NpcPlacement& first = list.at("npc_1");
    // -16 goes to -32 and 48 to 64: a half rounds away from zero here, unlike in the grid.
    EXPECT_EQ(std::tuple(first.x, first.standingX(), first.standingZ(), first.way()),
              std::tuple(-16, -32, 64, 7));
    EXPECT_FALSE(list.at("npc_2").way());
    EXPECT_THROW(list.at("npc_3").way(), Failure);
}

TEST_F(MapFile, AnNpcListIsMadeOnceAndKeepsWhatCameBeforeADuplicate) {
    addMap(R"(grounds = {}, npcs = {a = {id = "npc_1"}})");
    TableStore::applyOverride("createNpc", TableLiteral::parse(R"(
        [30] = {mapId = 900, npcId = "npc_1"}, [31] = {mapId = 900, npcId = "npc_2"}, [32] = {mapId = 901, npcId = "npc_3"})"));
    EXPECT_THROW(npc::getMapNpcs(900), Failure);
    // The second call returns what the failed first one had gathered; npc_2 comes after the
    // duplicate and is not in it.
    EXPECT_THAT(npc::getMapNpcs(900), ElementsAre(Key("npc_1")));

    const npc::List& bare = npc::getMapNpcs(901);
    TableStore::resetToShipped("createNpc");
    EXPECT_EQ(&npc::getMapNpcs(901), &bare);
    EXPECT_THAT(bare, ElementsAre(Key("npc_3")));
}

} // namespace
} // namespace jade
