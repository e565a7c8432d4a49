/*
 * Opens the map window and checks its picture, the markers on it, the names beside them and the
 * requests its taps send. Markers are children of the sheet and are told apart by node name, while
 * the names lie in a separate node above the picture, so the tests read the two lists separately.
 * Most tests set up the scene by played messages; the last one walks the hero on a practice
 * server. The layout tests repeat their checks at several screen widths, because names that stand
 * clear at one may collide at another.
 */
#include "module/minMap/MapPanel.h"

#include "../mainUI/OnHud.h"
#include "common/MapModule.h"
#include "common/NpcPlacement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "module/minMap/MapPicture.h"
#include "scene/MapManager.h"
#include "support/OnPracticeServer.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

const std::string window = "uiLayer/Map(Clone)/";
const std::string sheet = window + "mask/minMap";

// Takes the client as a parameter, so that both fixtures of this file can use it. The pattern
// finds the button at any depth.
void openMap(HeadlessClient& client) {
    client.click("**/openMapBtn");
}

// Counts active children only: a marker that is hidden but still on the sheet does not count.
std::size_t markers(HeadlessClient& client, std::string_view kind) {
    const auto isOne = [kind](const Node* marker) { return marker->GetActive() && marker->name() == kind; };
    return static_cast<std::size_t>(std::ranges::count_if(client.node(sheet).children(), isOne));
}

/// Closer than twice this, two names read as one.
constexpr float margin = 3;

/// The box of a name as it is inked, with that much room round it.
Rect boxOf(const Node& label, float room) {
    // The box comes from the text's own width and font size round the label's middle, not from the
    // label's rectangle, which need not fit the text. A name 60 wide at size 20 with a room of 3
    // gives a box of 66 by 26.
    const Text& text = label.get<Text>();
    const Vec2 middle = label.worldRect().center();
    const Vec2 half = Vec2(text.preferredWidth(), text.fontSize()) / 2.f + room;
    return Rect{middle - half, middle + half};
}

class MapWindow : public OnHud {};

// The picture has 678 by 500 to fill, and mapSize() is the side that gets filled. A map of 1356 by
// 1000 has just that shape and is halved. One of 1000 by 2000 is limited by its height: 500 / 2000
// = 0.25, which leaves it 250 wide.
TEST_F(MapWindow, AWideMapFillsTheWidthAndAnyOtherTheHeight) {
    MapPicture& picture = MapPicture::instance();
    MapPanel::drawMinMap(1356, 1000, Node::create("Map"));
    EXPECT_EQ(picture.mapSize(), 678);
    EXPECT_EQ(picture.mapScale(), 0.5);
    MapPanel::drawMinMap(1000, 2000, Node::create("Map"));
    EXPECT_EQ(picture.mapSize(), 500);
    EXPECT_EQ(picture.mapScale(), 0.25);
}

TEST_F(MapWindow, EachMapIsRenderedOnceAndMarkedWithItsOwnFixtures) {
    // Read anew on each call, because the window is closed and opened between the comparisons.
    const auto texture = [&] { return node(sheet).get<RawImage>().texture(); };
    openMap(*this);
    const TexturePtr village = texture();
    click(window + "Close");
    openMap(*this);
    // The second opening must show the very same texture, not a new one that looks alike.
    EXPECT_EQ(texture(), village);
    EXPECT_FALSE(shown(window + "lightMask/imgLight"));

    // Changing the map closes the window. When it opens again, picture, name, NPCs and portals
    // must all be those of the new map, and the mine is dark where the village was not.
    moveToMap(241);
    EXPECT_FALSE(MapPanel::visible());
    openMap(*this);
    EXPECT_NE(texture(), village);
    EXPECT_EQ(text(window + "mapMsg/mapNameText"), "龙城矿洞");
    EXPECT_EQ(markers(*this, "npc"), npc::getMapNpcs(241).size());
    EXPECT_EQ(markers(*this, "portal"), MapManager::instance().portals.size());
    EXPECT_TRUE(shown(window + "lightMask/imgLight"));
    EXPECT_GT(node(window + "textContent").siblingIndex(), node(window + "lightMask").siblingIndex())
        << "the names are not darkened with the unlit part of the map";
}

TEST_F(MapWindow, MarksWhatIsNearAndBossesAndOreAnywhere) {
    // The tables are overridden before the monsters and the ore enter the scene, so that they come
    // in as a boss and as ore.
    TableStore::applyOverride("Monster",
                              TableLiteral::parse("monster_2 = {name='魔王', quality=3, level=9}"));
    TableStore::applyOverride("huodong/kuangdong",
                              TableLiteral::parse("kuangdong = {collectId='collect_2'}"));
    // Near means less than 500 from the hero at the origin. The monster at 499,0 counts, but the
    // one at 300,400 is exactly 500 away and does not, nor does the player at 500,0. The boss at
    // 900 is marked regardless of distance, and of the two things to collect just one is.
    play(monsterAt(7, 499, 0), monsterAt(8, 0, 100), monsterAt(9, 300, 400),
         monsterAt(10, 900, 0, "monster_2"), humanAt(11, 50, 0), humanAt(12, 500, 0),
         aoi::AddCollect{13, "collect_2", aoi::StateBlock::at(800, 0)},
         aoi::AddCollect{14, "collect_3", aoi::StateBlock::at(80, 0)});
    openMap(*this);
    EXPECT_EQ(markers(*this, "monster"), 2u);
    for (const char* kind : {"boss", "human", "collect"}) EXPECT_EQ(markers(*this, kind), 1u) << kind;
    EXPECT_THAT(texts(window + "textContent"), Contains("魔王(9级)"));

    scene().del(object<ObjMonster>(7));
    scene().del(object<ObjMonster>(10));
    // Gives the open window time to notice that a monster and the boss are gone; both the markers
    // and the boss's name must go.
    frame(60);
    EXPECT_EQ(markers(*this, "monster"), 1u);
    EXPECT_THAT(texts(window + "textContent"), Not(Contains("魔王(9级)")));
}

TEST_F(MapWindow, ATapRoundsDownAndAPathIsShownOnlyWhileOpen) {
    const server::sceneMoveDraw path{.pathX = {400}, .pathZ = {0}};
    // A path that arrives while the window is closed is not kept for its next opening; the same
    // message, received again with the window open, leaves five footprints.
    receive(path);
    openMap(*this);
    EXPECT_EQ(markers(*this, "footprint"), 0u);
    receive(path);
    EXPECT_EQ(markers(*this, "footprint"), 5u);

    // pointOf turns a place in the scene into an offset on the sheet. The tap at -0.5,200.5 must
    // become -1,200: cutting off the fraction instead of rounding down would give 0 for x.
    tap(node(sheet).worldPosition() + MapPicture::instance().pointOf(-0.5, 200.5));
    EXPECT_THAT(sent(), Contains(request::sceneMove{-1, 200}));
    EXPECT_EQ(text(window + "textContent/target"), "(-1,200)");
    // Closing the window drops both the trail and the mark of the target.
    click(window + "Close");
    openMap(*this);
    EXPECT_EQ(markers(*this, "footprint") + markers(*this, "targetNode"), 0u);
}

TEST_F(MapWindow, TheStonesAreCountedAndUsed) {
    openMap(*this);
    click(window + "rightPart/backStone");
    EXPECT_THAT(toasts(), Contains("回城石数量不足!"));
    // The button shows the sum of both stacks, 3 + 4 = 7, while the click uses one stone from the
    // first stack.
    changeBag({stack(2, "item_Back", 3), stack(5, "item_Back", 4)});
    EXPECT_EQ(text(window + "rightPart/backStone"), "回城石(7)");
    click(window + "rightPart/backStone");
    EXPECT_THAT(sent(), Contains(request::itemUse{"g2", "item_Back", 1}));
}

// Tries each arrival point at each width, since both the hero's mark and the room for the names
// change with them.
TEST_F(MapWindow, TheSquaresNamesStandApartAndClearOfTheHero) {
    // The village, where every hero begins, and the town, entered from the village and by its own gate.
    const std::pair<int, std::vector<const char*>> squares[]{{1, {"1"}}, {2, {"1", "5"}}};
    for (const auto& [mapId, arrivals] : squares) {
        const MapModule& map = MapModule::load(std::to_string(mapId));
        for (const char* arrival : arrivals)
            for (const int width : {960, 1280, 1600}) {
                setScreen(width, 720);
                const MapArrival& place = *map.findArrival(arrival);
                moveToMap(mapId, static_cast<int>(place.x), static_cast<int>(place.y));
                wait(1); // The main screen tells where the hero stands once a second.
                openMap(*this);
                // Each label is kept with two boxes: the one with room round it is compared with
                // other names, the bare one with the hero's star.
                std::vector<std::tuple<std::string, Rect, Rect>> labels;
                for (const Node* label : node(window + "textContent").children())
                    if (label->GetActive() && label->name() != "target")
                        labels.emplace_back(label->get<Text>().text(), boxOf(*label, margin),
                                            boxOf(*label, 0));
                // Also guards the loops below, which would find no overlap if names were simply
                // left out. The tapped target's label is not one of the fixtures and is skipped.
                EXPECT_EQ(labels.size(), npc::getMapNpcs(mapId).size() + map.portals.size())
                    << "every NPC is named";
                // The elder greets the hero on the first screen, a little way off: the camera, which looks
                // just above the hero, and the rows at the top of the main screen leave his words no room
                // further from the hero, and the map writes his name 16 px above him. So a name may lie on
                // the faint rim of the hero's mark, but not on its star.
                const Rect mark = node(sheet + "/heroNode").worldRect();
                // A quarter is taken off each side, which leaves the middle half: of a mark 32 px
                // wide, the inner 16.
                const Rect star{mark.min + mark.size() / 4.f, mark.max - mark.size() / 4.f};
                for (auto one = labels.begin(); one != labels.end(); ++one) {
                    const auto& [text, spaced, inked] = *one;
                    EXPECT_FALSE(inked.overlaps(star))
                        << text << " at " << width << " by " << arrival << " of " << mapId;
                    // Starts after the current label, so each pair is compared once and no label
                    // with itself.
                    for (auto other = std::next(one); other != labels.end(); ++other)
                        EXPECT_FALSE(spaced.overlaps(std::get<1>(*other)))
                            << text << " and " << std::get<0>(*other) << " at " << width << " on " << mapId;
                }
                click(window + "Close");
            }
    }
}

// Goes further than the test before it: names are checked against the dots of all NPCs, portals
// and bosses, their own included, and bosses add names of their own.
TEST_F(MapWindow, TheTownsNamesKeepOffOneAnotherAndOffEveryDotTheBossesNamesToo) {
    // A name may touch the faint rim of a mark, but not the dot within, and its own mark lies below it.
    const auto dotOf = [](const Node& marker) {
        const Rect mark = marker.worldRect();
        return Rect{mark.min + mark.size() / 4.f, mark.max - mark.size() / 4.f};
    };
    moveToMap(2, 0, -1184);
    // The handbook's last boss in the square, among the square's NPCs, and a lord in the fields beyond.
    play(monsterAt(7, -800, -544, "monster_tj24_5"), monsterAt(8, 1500, -2000, "monster_10001"));
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        openMap(*this);
        std::vector<std::pair<std::string, const Node*>> labels;
        for (const Node* label : node(window + "textContent").children())
            if (label->GetActive() && label->name() != "target")
                labels.emplace_back(label->get<Text>().text(), label);
        // Makes sure that the boss in the square is named at all; otherwise the comparisons below
        // would pass without the case they are meant for.
        ASSERT_THAT(labels, Contains(testing::Key("铁血魔王(122级)")));
        std::vector<const Node*> dots;
        for (const Node* marker : node(sheet).children())
            if (marker->GetActive() &&
                (marker->name() == "npc" || marker->name() == "portal" || marker->name() == "boss"))
                dots.push_back(marker);
        for (auto one = labels.begin(); one != labels.end(); ++one) {
            const Rect inked = boxOf(*one->second, 0);
            // Dots are compared with the bare box and names with the widened one, so a name may
            // come closer to a dot than to another name.
            for (const Node* dot : dots)
                EXPECT_FALSE(inked.overlaps(dotOf(*dot)))
                    << one->first << " on a " << dot->name() << " at " << width;
            for (auto other = std::next(one); other != labels.end(); ++other)
                EXPECT_FALSE(boxOf(*one->second, margin).overlaps(boxOf(*other->second, margin)))
                    << one->first << " and " << other->first << " at " << width;
        }
        click(window + "Close");
    }
}

class MapOnServer : public OnPracticeServer {};

TEST_F(MapOnServer, TheHeroWalksToATapAndItsTrailIsGoneOnArrival) {
    // The hero enters only when the server has answered, and both the map and the last check need
    // him.
    ASSERT_TRUE(waitUntil([] { return GameScene::hero() != nullptr; }));
    openMap(*this);
    const NpcPlacement& goal = npc::getMapNpcs(1).at("npc_2");
    // Aims 60 short of the NPC along z, so the goal is a point beside it and not the NPC itself.
    tap(node(sheet).worldPosition() + MapPicture::instance().pointOf(goal.x, goal.z - 60));
    // Lets the request reach the server and the path come back before the footprints are counted.
    settle();
    EXPECT_GT(markers(*this, "footprint"), 1u);
    // The mark of the target vanishing is the sign of arrival, and the trail must be gone by the
    // same moment. The hero's x need only be within 64 of the NPC's.
    EXPECT_TRUE(waitUntil([&] { return !shown(sheet + "/targetNode"); }, 30));
    EXPECT_EQ(markers(*this, "footprint"), 0u);
    EXPECT_NEAR(GameScene::hero()->x, goal.x, 64);
}

} // namespace
} // namespace jade
