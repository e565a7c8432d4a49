/*
 * Checks that the pieces which appear over the main screen leave the controls, names and notices
 * around them uncovered. Each test brings its pieces up through server messages, map changes or
 * direct panel calls, then sets three screen widths in turn and compares world rectangles. Before
 * comparing, the tests assert in many places that a piece is shown or that a count is right, since
 * a hidden piece could pass an overlap check without proving anything. One test compares rendered
 * pictures instead, to find out whether the world shows through a panel.
 */
#include "engine/render/Bitmap.h"
#include "engine/ui/Text.h"
#include "manager/UIManager.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/OnHud.h"
#include "module/mainUI/btnActivity.h"
#include "module/nameBar/MonsterNameBar.h"
#include "module/nameBar/NameBar.h"
#include "support/DrawnPieces.h"

namespace jade {
namespace {

const std::string badge = "uiLayer/SystemOpenNoticePanel(Clone)/NoticeOpen";
const std::string offer = "topLayer/SpeedyEquipPanel(Clone)";
const std::string oreTracker = "uiLayer/kuangdongtime(Clone)";
const std::string killBanner = hud + "KillView(Clone)";
const std::string teleport = "uiLayer/SpeedyMovePanel(Clone)/move/Button";

/// The pieces that come and go over the main screen, all shown at once.
class MainScreenPlaces : public OnHud {
protected:
    // Called afresh for each width or menu state, because these pieces come and go. The badge is
    // not raised here: a test that needs it must bring the hero to a suitable level first.
    void showThemAll() {
        changeBag({stack(1, "equip_1_2_40")});
        KuangdongtimePanel::instance().show();
        receive(server::cbtxKillBroad{.killNum = 3, .killHuman = "夜雨", .dieHuman = "风清扬"});
        // The walk starts at the scene's current tick and has a distant goal, so the hero is under
        // way when the sceneAutoFind message arrives.
        play(aoi::State{heroId(), aoi::StateBlock::move(0, 0, 30000, 0, ACTION_RUN, scene().currentTick())});
        receive(server::sceneAutoFind{1});
        frame(2);
    }
};

TEST_F(MainScreenPlaces, NoneHidesTheNextFeatureNorTheHudsControls) {
    // Each row names a piece and the controls it must not touch. The offer's Close button has a
    // row of its own, so its rectangle is measured separately from the panel's.
    const std::vector<std::pair<std::string, std::vector<std::string>>> mustLeaveInSight{
        {offer, {badge, teleport, hud + "expBar/hpMp"}},
        {offer + "/Close", {hud + "skill/item", hud + "skill/item2"}},
        {oreTracker, {badge, hud + "skill/item", hud + "skill/item2", hud + "skill/bag"}},
        {badge,
         {hud + "skill/item", hud + "skill/item2", hud + "skill/sRing", hud + "skill/bag",
          hud + "skill/autoOnHook", killBanner}},
    };
    // The tests here that need the badge receive an empty task list before the hero's level is
    // raised to 75.
    receive(server::taskList{});
    reachLevel(75); // Five levels before a feature, which its badge announces.
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        // This wait is needed at each width, because the pass before it ended with the menu open.
        wait(13); // The function menu folds, and the skill bar with it.
        for (const bool isMenuOpen : {false, true}) {
            if (isMenuOpen) MainUI::instance().openMenu();
            showThemAll();
            // The banner's own place, by the middle of the main screen, whichever parts lie near it.
            const Rect screen = node(hud).worldRect();
            // Centre plus half the size is the top right corner, from which a fixed offset is
            // taken. For a main screen of 1280 by 720 centred on the origin that is (640, 360) -
            // (178, 210) = (462, 150), so the banner keeps its distance from that corner at any
            // width.
            EXPECT_EQ(node(killBanner).worldRect().center(),
                      screen.center() + screen.size() / 2.f - Vec2(178, 210))
                << width;
            // Under the activity bar, whose captions run along the foot of its buttons.
            for (const auto& [id, button] : btnActivity::findButtons(node(hud + "btnActivity(Clone)")))
                if (button->isShown())
                    EXPECT_GE(apart(button->worldRect(), node(killBanner).worldRect()), 1)
                        << id << " at " << width << (isMenuOpen ? ", menu open" : "");
            for (const auto& [piece, others] : mustLeaveInSight) {
                // Both sides must be on show before their boxes are compared; otherwise a piece
                // that never appeared would count as leaving everything in sight.
                ASSERT_TRUE(shown(piece)) << piece;
                for (const std::string& other : others) {
                    ASSERT_TRUE(shown(other)) << other;
                    EXPECT_FALSE(node(piece).worldRect().overlaps(node(other).worldRect()))
                        << piece << " over " << other << " at " << width << (isMenuOpen ? ", menu open" : "");
                }
            }
        }
    }
}

TEST_F(MainScreenPlaces, TheOreTrackerAndTheWalksOfferLetNothingOfTheWorldShowThroughThem) {
    // A white sheet laid over the world, under the main screen and the windows, changes nothing inside their
    // boxes: no sign, figure or bubble of the map is read through their lines.
    const std::vector<std::string> boxes{oreTracker + "/Content", "uiLayer/SpeedyMovePanel(Clone)/move/bg"};
    // At 6000 units the sheet is larger than the widest screen tried, so it lies behind the whole
    // of both boxes.
    Node& sheet = build(R"(<Image size="6000" solid="true" color="#ffffff"/>)", "sheet");
    UIManager::layer(UILayer::barLayer).addChild(sheet);
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        showThemAll();
        // The sheet is still active from the previous width, or from being built, so it has to be
        // switched off before the bare picture. Both pictures show the same pieces and differ by
        // the sheet alone.
        sheet.SetActive(false);
        const Bitmap bare = picture();
        sheet.SetActive(true);
        const Bitmap covered = picture();
        for (const std::string& box : boxes) {
            ASSERT_TRUE(shown(box)) << box;
            const Rect pixels = pixelBox(node(box));
            int changed = 0;
            // Inside the rounded corners and the edge's soft line.
            for (int y = int(pixels.min.y) + 4; y < int(pixels.max.y) - 4; ++y)
                for (int x = int(pixels.min.x) + 4; x < int(pixels.max.x) - 4; ++x)
                    changed += bare.at(x, y) != covered.at(x, y);
            EXPECT_EQ(changed, 0) << box << " at " << width;
        }
    }
}

TEST_F(MainScreenPlaces, TheFlyInLeavesTheActivityButtonsAndTheHerosNameWhole) {
    // The banner of a feature or skill just gained stands under the activity bar's second row, with its
    // captions, and the skill's icon and name above the hero's name and health.
    receive(server::taskList{});
    reachLevel(80);
    const auto heroBars = UIManager::layer(UILayer::barLayer).getComponentsInChildren<NameBar>();
    // Exactly one bar is expected, the hero's own. The assertion also makes the call to front()
    // below valid.
    ASSERT_EQ(heroBars.size(), 1u);
    const Node& heroBar = heroBars.front()->node();
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        // The skill is learned again at each width because the banner leaves after a while. The
        // short wait reads it while it is up, and the longer one at the end of the loop lets it
        // finish before the next round.
        receive(server::skillLearn{24});
        wait(0.4);
        const std::string flyIn = "uiLayer/SystemOpenPanel(Clone)/";
        const Node& banner = node(flyIn + "newSkill");
        ASSERT_TRUE(banner.isShown());
        // The banner and the flying icon and title are all kept off the activity buttons, while
        // the hero's name and health are checked below against the icon and title alone.
        for (const std::string piece : {"newSkill", "gained/icon", "gained/title"})
            for (const auto& [id, button] : btnActivity::findButtons(node(hud + "btnActivity(Clone)")))
                EXPECT_FALSE(button->isShown() &&
                             button->worldRect().overlaps(node(flyIn + piece).worldRect()))
                    << piece << " over " << id << " at " << width;
        for (const std::string piece : {"gained/icon", "gained/title"})
            for (const auto& [part, place] : {std::pair("name", inked(heroBar.find<Text>("Text"))),
                                              std::pair("health", heroBar.find<Node>("imgHp").worldRect())})
                EXPECT_FALSE(node(flyIn + piece).worldRect().overlaps(place))
                    << piece << " over the hero's " << part << " at " << width;
        wait(4);
    }
}

TEST_F(MainScreenPlaces, TheActivityPopupLeavesTheHerosNameAndHealthWhole) {
    const auto heroBars = UIManager::layer(UILayer::barLayer).getComponentsInChildren<NameBar>();
    ASSERT_EQ(heroBars.size(), 1u);
    const Node& heroBar = heroBars.front()->node();
    // The popup's fields are filled in directly, without a server message or a countdown, and
    // before show() is called.
    DailyActivityMiniPanel::instance().activityId = "hdfb";
    DailyActivityMiniPanel::instance().cntDown = 60;
    DailyActivityMiniPanel::instance().show();
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        const Rect popup = node("uiLayer/dailyActivityMini(Clone)").worldRect();
        for (const auto& [part, place] : {std::pair("name", inked(heroBar.find<Text>("Text"))),
                                          std::pair("health", heroBar.find<Node>("imgHp").worldRect())})
            EXPECT_FALSE(popup.overlaps(place)) << "the hero's " << part << " at " << width;
    }
}

TEST_F(MainScreenPlaces, TheExperienceMeterLeavesTheActivityButtonsWhole) {
    const std::string meter = "mainUILayer/ExpPerMin(Clone)";
    // Entering this map is what brings the meter up; it must then still be on show at each width.
    enterMap(360);
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        ASSERT_TRUE(shown(meter));
        for (const auto& [id, button] : btnActivity::findButtons(node(hud + "btnActivity(Clone)")))
            EXPECT_FALSE(button->isShown() && button->worldRect().overlaps(node(meter).worldRect()))
                << id << " at " << width;
    }
}

TEST_F(MainScreenPlaces, TheNextFeatureLeavesTheNamesRoundTheHeroInSight) {
    receive(server::taskList{});
    reachLevel(75);
    ObjId id = 100;
    // Seven columns, from -300 to 300 in steps of 100, times three rows give 21 monsters with ids
    // 100 to 120, spread round the hero.
    for (int x = -300; x <= 300; x += 100)
        for (const int z : {0, 80, 160}) play(monsterAt(id++, x, z, "monster_gj2_1"));
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame(2);
        ASSERT_TRUE(shown(badge));
        int names = 0;
        for (const MonsterNameBar* bar :
             UIManager::layer(UILayer::barLayer).getComponentsInChildren<MonsterNameBar>()) {
            const Node& name = bar->find<Node>("Text");
            if (!name.isShown()) continue;
            ++names;
            // The name is centred on the bar and sits on its bottom edge.
            const Text& text = name.get<Text>();
            // The node's box can be wider than its text, so the rectangle of the drawn words is
            // worked out from the preferred size. A box centred at x 200 with its bottom at 50,
            // holding text 60 wide and 18 high, gives 170 to 230 across and 50 to 68 up.
            const Rect box = name.worldRect();
            const float halfWidth = text.preferredWidth() / 2;
            const Rect drawn{{box.center().x - halfWidth, box.min.y},
                             {box.center().x + halfWidth, box.min.y + text.preferredHeight()}};
            EXPECT_FALSE(node(badge).worldRect().overlaps(drawn))
                << "the name at " << name.worldPosition().x << ", " << name.worldPosition().y << " at "
                << width;
        }
        // Matches the number of monsters placed, so each name was visible and was compared at this
        // width.
        EXPECT_EQ(names, 21) << width;
    }
}

TEST_F(MainScreenPlaces, TheBossRespawnListStandsApartFromTheNextFeature) {
    // Frames that touch read as one box.
    constexpr float gap = 8;
    const std::string respawns = "mainUILayer/BossRefreshTime(Clone)";
    receive(server::taskList{});
    reachLevel(75);
    receive(server::bossInfo{.list = {{"触龙神", 1, 1, 0}, {"白骨将军", 2, 2, 60}}});
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        ASSERT_TRUE(shown(respawns));
        ASSERT_TRUE(shown(badge));
        // The list's box is widened by the gap on all four sides before the test, so a badge 7
        // units away counts as touching and one 9 away does not.
        const Rect list = node(respawns + "/list").worldRect();
        EXPECT_FALSE(node(badge).worldRect().overlaps({list.min - gap, list.max + gap})) << width;
    }
}

TEST_F(MainScreenPlaces, TheMinesHelpLeavesTheNoticesTheIconRowsAndTheHerosNameInSight) {
    const std::string mine = hud + "Task(Clone)/taskBg/huodongBody/kuangdong/";
    moveToMap(242);
    MainUI::instance().S_showEmailByMsg(true); // the mail notice, the first under the tracker's first row
    // Clicked once, before the widths are tried: the help stays open through the changes of size,
    // which the assertion on its background confirms each time.
    click(mine + "tip");
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        ASSERT_TRUE(shown(mine + "bg"));
        const Rect help = node(mine + "bg").worldRect();
        std::vector<const Node*> others{&node(hud + "btnActivity(Clone)/btns/down"),
                                        &node(hud + "btnActivity(Clone)/btns/up"),
                                        &node(hud + "Task(Clone)/telescopic")};
        for (const Node* notice : node(hud + "noticeList").children())
            if (notice->isShown()) others.push_back(notice);
        // The two button rows, the tracker's telescopic control and exactly one notice, the mail.
        // A missing or extra notice would change what is being tested.
        EXPECT_EQ(others.size(), 4u);
        for (const Node* other : others)
            EXPECT_FALSE(help.overlaps(other->worldRect())) << other->path() << " at " << width;
        // The hero's name rises with the camera's zoom, towards the help, on the wider screens.
        const auto heroBars = UIManager::layer(UILayer::barLayer).getComponentsInChildren<NameBar>();
        // The bar is looked up again after each resize and must be visible, as its position
        // changes with the zoom.
        ASSERT_EQ(heroBars.size(), 1u);
        const Node& bar = heroBars.front()->node();
        ASSERT_TRUE(bar.isShown());
        EXPECT_FALSE(help.overlaps(inked(bar.find<Text>("Text")))) << "the hero's name at " << width;
        EXPECT_FALSE(help.overlaps(bar.find<Node>("imgHp").worldRect())) << "the hero's health at " << width;
    }
}

} // namespace
} // namespace jade
