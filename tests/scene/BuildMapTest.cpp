/*
 * Drives the map builder over real frames and inspects the scene it leaves, then checks texture
 * collection and changes of the current map. A build is started with a callback that raises a
 * counter, and the tests let frames pass and read that counter to tell a finished build from an
 * abandoned one. Tests that need a map file or pictures of their own wrap the package in a
 * MemorySource and hand it to Resources before they load anything.
 */
#include "scene/BuildMap.h"

#include "engine/core/Log.h"
#include "engine/io/FileSource.h"
#include "engine/io/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "support/ClientTest.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

// The counter is shared by the builds a test starts and is not set back between them, so after
// several builds it tells how many of them reached their end.
class BuildingAMap : public Started {
protected:
    Node& startBuild(std::string_view mapName) {
        Node& scene = Node::create("Scene");
        BuildMap::init(scene, mapName, [this] { ++completions; });
        return scene;
    }
    // Returns once any build has completed, so it only waits in earnest for the first one of a
    // test. A timeout is recorded as a failure but leaves just this helper; the calling test goes
    // on.
    void finishBuild() {
        ASSERT_TRUE(waitUntil([this] { return completions > 0; }));
    }

    int completions = 0;
};

TEST_F(BuildingAMap, TakesSeveralFramesAndShowsItsProgress) {
    Node& scene = startBuild("gj1");
    // Switched off here so that the check after the build proves the builder turned the scene on.
    scene.SetActive(false);
    frame(3);
    EXPECT_EQ(completions, 0);
    // The first number may not start with 0: after three frames some of the work must already be
    // counted.
    EXPECT_THAT(text("Loading/Bg/Text"), testing::MatchesRegex("正在生成地图:[1-9][0-9]*/[0-9]+"));

    finishBuild();
    frame(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scene.GetActive());
    for (const SpriteRenderer* sprite : scene.getComponentsInChildren<SpriteRenderer>())
        ASSERT_TRUE(sprite->sprite());

    // Across the corner of four groups of sprites, no hole shows.
    const auto view = Camera::drawToTexture(scene, {{540, 540}, {740, 740}}, 200, 200);
    // The view draws 200 units on 200 pixels, one each, so a seam a single unit wide would leave
    // opaque black pixels.
    EXPECT_THAT(view->pixels().pixels, Not(Contains(0xff000000)));
}

TEST_F(BuildingAMap, EndsSilentlyWhenItsSceneIsGoneOrAnotherBegins) {
    // A field of many tiles is built over several frames.
    Node& first = startBuild("gj1");
    frame(2);
    first.destroy();
    wait(1);
    startBuild("gj1");
    frame(2);
    // Stops a build whose scene still exists, unlike the case above, where the scene went first.
    BuildMap::destroy();
    wait(1);
    EXPECT_EQ(completions, 0);

    startBuild("gj1");
    frame(2);
    startBuild("5");
    wait(1);
    // Two builds were started but the count is 1: the second replaced the first, whose callback
    // must not run.
    EXPECT_EQ(completions, 1);
}

TEST_F(BuildingAMap, PlacesPicturesAsTheFileSaysAndNeverWaitsForAMissingOne) {
    const auto package = std::make_shared<MemorySource>(FileSource::package());
    package->files["map/test.table"] = R"(
        cellWidth = 9, cellHeight = 9, isSinglePicture = true, effects = {}, portals = {}, npcs = {}, grounds = {}, tiles = {},
        backgrounds = {["2048_0_0"] = {assetPath = "Map/test/2048_0_0", x = 1, y = 2, sortingOrder = -300}},
        buildings = {{assetPath = "Map/Building/general/well", x = 30, y = 40, scaleX = 2, rotationZ = 1, flipX = true, sortingOrder = 7},
                     {x = 5}})";
    Resources::instance().setSource(package);
    Node& scene = startBuild("test");
    finishBuild();
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("Map/test/2048_0_0")));

    const auto sprites = scene.getComponentsInChildren<SpriteRenderer>();
    // The background keeps its renderer though its picture is missing, while the building without
    // an assetPath gets none. That makes two, not three.
    ASSERT_EQ(sprites.size(), 2u);
    // The -300 in the file is not taken over: a background goes to the lowest 16-bit order.
    EXPECT_EQ(sprites[0]->sortingOrder, -32768);
    const SpriteRenderer& well = *sprites[1];
    EXPECT_EQ(std::tuple(well.sortingOrder, well.flipX, well.getPos()), std::tuple(7, true, Vec2(30, 40)));
    // Sizes grow by 1.25: scaleX 2 gives 2.5, and the absent scaleY counts as 1 and gives 1.25.
    EXPECT_EQ(well.node().getScale(), Vec2(2.5, 1.25));
    // rotationZ is no angle. Read as the z of a quaternion whose w is 1, it turns by 2 * atan2(1,
    // 1), which is 90 degrees.
    EXPECT_NEAR(well.node().getRotate(), 90, 0.01);
}

TEST_F(Started, GcFreesWhatNothingHoldsAndSaysHowMuch) {
    const auto package = std::make_shared<MemorySource>(FileSource::package());
    for (const char* name : {"held", "dropped"})
        package->files[fmt::format("Map/test/{}.png", name)] = Bitmap(512, 512, 0xff336699).encodePng();
    Resources& resources = Resources::instance();
    resources.setSource(package);
    const TexturePtr held = resources.texture("Map/test/held");
    held->pixels();
    // The returned pointer dies with this statement, so nothing in the test holds the second
    // picture when gc runs.
    resources.texture("Map/test/dropped")->pixels();

    std::vector<std::string> lines;
    Log::instance().onLine.add([&](LogLevel, std::string_view line) {
        if (line.starts_with("------------- gc:")) lines.emplace_back(line);
    });
    GameScene::gc();
    ASSERT_EQ(lines.size(), 1u);
    // One picture of 512 x 512 four-byte pixels is a megabyte; the one still held stays.
    const int freed = std::stoi(lines[0].substr(lines[0].find(':') + 1));
    EXPECT_GE(freed, 1000);
    // Had the held picture been freed too, the line would report about 2048.
    EXPECT_LT(freed, 2000);
    EXPECT_EQ(resources.texture("Map/test/held"), held);
}

TEST_F(Started, TheCurrentMapChangesWholeOrNotAtAll) {
    MapManager& maps = MapManager::instance();
    int entries = 0;
    EventManager::AddListener(events::enterNewScene, [&] { ++entries; });
    maps.setRolePos(3, 4);
    maps.setMapId(4);
    EXPECT_THROW(maps.setMapId(999), Failure);
    // Unlike 999, this id has a row, so the change fails later, at the map file. The old map must
    // survive that as well.
    TableStore::applyOverride("Scene", TableLiteral::parse(R"([599] = {mapFile = "nowhere"})"));
    EXPECT_THROW(maps.setMapId(599), Failure);
    EXPECT_EQ(std::tuple(maps.getMapId(), maps.mapName, maps.mapWidth, maps.mapHeight, maps.portals.size(),
                         maps.rolePosX, entries),
              std::tuple(4, "皇城", 3008, 2032, 5u, 3, 1));

    maps.cleanUp();
    EXPECT_EQ(std::tuple(maps.getMapId(), maps.mapWidth, maps.cfMap, maps.rolePosX),
              std::tuple(1, 0, nullptr, 0));
}

} // namespace
} // namespace jade
