/*
 * Feeds server messages and scene events to a running client and checks which prompts come up over
 * the main screen, what they say and which requests they send. A test brings a prompt up through
 * changeBag, play or receive, then either clicks it or lets its countdown run out with waitLong.
 * Reading sent() also empties it, so each expectation covers just the requests made since the last
 * reading, and the order of the readings matters.
 */
#include "engine/input/Input.h"
#include "harness/Flaws.h"
#include "manager/UIManager.h"
#include "module/mainUI/OnHud.h"
#include "module/nameBar/NameBar.h"
#include "module/promptBox/TreasurePanel.h"
#include "store/SdkManager.h"
#include "support/DrawnPieces.h"

namespace jade {
namespace {

// The trailing slash lets a child's name be appended; shown() and node() also take these paths as
// they stand, for the node itself.
const std::string offer = "topLayer/SpeedyEquipPanel(Clone)/";
const std::string quickMove = "uiLayer/SpeedyMovePanel(Clone)/";
const std::string treasure = "topLayer/TreasurePanel(Clone)/TreasurePanelBg/";
const std::string revive = "topLayer/RelivePanel(Clone)/";

class Prompts : public OnHud {
protected:
    /// Lets much time pass in few frames.
    void waitLong(int seconds) {
        // Time goes on in steps of one second with a frame after each, so a countdown is run
        // through second by second instead of being jumped over at once.
        for (int second = 0; second < seconds; ++second) {
            clock().advance(1);
            frame();
        }
    }
};

TEST_F(Prompts, TheOffersButtonsDoNothingOnceItHasClosed) {
    changeBag({stack(1, "equip_1_2_40")});
    click(offer + "Close");
    ASSERT_FALSE(shown(offer + "Close"));
    // The clicks go to the nodes by path although the panel is no longer shown. The assertion
    // above matters: on an open offer, Equip would send a request.
    for (const char* button : {"Close", "Equip"})
        Input::simulateClick(UIManager::canvas().find<Node>(offer + button));
    EXPECT_THAT(sent(), IsEmpty());
}

// The offer remembers the piece, not its slot: the slot is looked up when the countdown ends. No
// offer for the other two pieces follows.
TEST_F(Prompts, WearsTheOfferedPieceWhereverItLiesByThen) {
    changeBag({stack(1, "equip_1_2_40"), stack(2, "equip_2_1_40"), stack(3, "equip_1_1_80")});
    EXPECT_EQ(text(offer + "Equip"), "穿戴(10秒)");
    // The stack keeps its key "g1" and only its slot changes, from 1 to 7, while the second
    // argument below reports slot 1 as emptied. A slot remembered from the time of the offer would
    // send 1.
    BagGrid moved = stack(1, "equip_1_2_40");
    moved.index = 7;
    changeBag({moved, stack(9, "item_dhd")}, {1});
    // Nobody clicks: the ten seconds on the button run out and the piece is put on by itself.
    waitLong(10);
    EXPECT_THAT(sent(), ElementsAre(request::equipPutOn{7}));
    EXPECT_FALSE(shown(offer + "Equip"));
}

TEST_F(Prompts, SkipsAPieceThatIsGoneOrNoLongerBetter) {
    // Four stacks wait their turn in one prompt, and each is judged again when its turn comes.
    changeBag({stack(1, "equip_1_1_40"), stack(2, "equip_1_2_50"), stack(3, "equip_1_2_20"),
               stack(4, "item_yb100", 2000)});
    // The piece on offer leaves the bag while its prompt is up, so the click that follows has
    // nothing to put on and sends nothing.
    changeBag({}, {1});
    click(offer + "Equip");
    EXPECT_THAT(sent(), IsEmpty());

    // The two clicks together make one request, for the piece in slot 2.
    click(offer + "Equip");
    click(offer + "Equip");
    EXPECT_THAT(sent(), ElementsAre(request::equipPutOn{2}));
    // The server confirms the piece as worn. By the time the next button is read, the prompt has
    // passed over equip_1_2_20 and come to the item, whose button says "use" instead of "wear".
    receive(server::equipList{.list = {{.id = "equip_1_2_50", .bodyId = 2, .posId = 1}}});
    wait(0.6);
    EXPECT_EQ(text(offer + "Equip"), "使用(10秒)");
    click(offer + "Equip");
    // The stack holds 2000, but a single request asks for no more than 1023 of them.
    EXPECT_THAT(sent(), Contains(request::itemUse{"g4", "item_yb100", 1023}));
}

TEST_F(Prompts, ALongWalkEndsInATeleportUnlessTheHeroStops) {
    // A walk is made of two parts: the state that sets the hero running towards a far point, and
    // the server's word that it is finding the way by itself.
    const auto startWalking = [&] {
        play(aoi::State{heroId(), aoi::StateBlock::move(0, 0, 30000, 0, ACTION_RUN, scene().currentTick())});
        receive(server::sceneAutoFind{1});
    };
    startWalking();
    // After ten seconds the countdown reads 0 and still nothing is sent; the teleport goes out
    // with the eleventh.
    waitLong(10);
    EXPECT_EQ(text(quickMove + "move/bg"), "路途遥远是否立即传送？（0秒）");
    EXPECT_THAT(sent(), IsEmpty());
    waitLong(1);
    EXPECT_THAT(sent(), ElementsAre(request::sceneFly{}));

    startWalking();
    // Standing still calls the teleport off. The wait of 12 seconds is longer than the 11 that
    // sufficed above, so a countdown still running would show itself.
    play(aoi::State{heroId(), aoi::StateBlock::at(0, 0)});
    waitLong(12);
    EXPECT_FALSE(shown(quickMove + "move"));
    EXPECT_THAT(sent(), IsEmpty());
}

// Each prompt is raised after another window already lies on its layer. It must then be the
// layer's last child, which is drawn over its siblings, and nothing may cover its button.
TEST_F(Prompts, TheWalkPromptAndTheOfferComeToTheFrontOfTheirLayers) {
    click(hud + "rightTop/achievement");
    ASSERT_TRUE(shown("uiLayer/SystemSet(Clone)"));
    play(aoi::State{heroId(), aoi::StateBlock::move(0, 0, 30000, 0, ACTION_RUN, scene().currentTick())});
    receive(server::sceneAutoFind{1});
    frame();
    ASSERT_TRUE(shown(quickMove + "move/Button"));
    EXPECT_EQ(obstacleTo(node(quickMove + "move/Button")), "");
    EXPECT_EQ(node(quickMove).siblingIndex(), UIManager::layer(UILayer::uiLayer).childCount() - 1);

    receive(server::noticeNotEnoughGold{});
    frame();
    ASSERT_TRUE(shown("topLayer/HintPanel(Clone)"));
    changeBag({stack(1, "equip_1_2_40")});
    ASSERT_TRUE(shown(offer + "Equip"));
    EXPECT_EQ(obstacleTo(node(offer + "Equip")), "");
    EXPECT_EQ(node(offer).siblingIndex(), UIManager::layer(UILayer::topLayer).childCount() - 1);
}

// The server's answer names map 2 and the point 10,-20, which the panel shows with the map's name.
// The dig then takes five seconds: after four only the earlier request to go is there, and the
// fifth uses up the map.
TEST_F(Prompts, ATreasureMapIsFollowedDugAndUsedUp) {
    changeBag({stack(1, "item_treasure_1")});
    TreasurePanel::open("item_treasure_1", "g1");
    frame();
    click(treasure + "treasure");
    receive(server::itemTreasureGo{2, 10, -20});
    EXPECT_EQ(text(treasure + "target"), "(龙城 10,-20 )");
    receive(server::itemTreasureFinish{});
    waitLong(4);
    EXPECT_THAT(sent(), ElementsAre(request::itemTreasureGo{"item_treasure_1"}));
    waitLong(1);
    EXPECT_THAT(sent(), ElementsAre(request::itemUse{"g1", "item_treasure_1", 1}));
    // The panel closes when the bag reports the map gone, not when the request to use it is sent.
    changeBag({}, {1});
    EXPECT_FALSE(shown(treasure + "treasure"));
}

TEST_F(Prompts, TheTreasurePromptAndItsDigLeaveTheHerosNameAndHealthInSight) {
    changeBag({stack(1, "item_treasure_1")});
    TreasurePanel::open("item_treasure_1", "g1");
    receive(server::itemTreasureFinish{});
    const auto bars = UIManager::layer(UILayer::barLayer).getComponentsInChildren<NameBar>();
    // The hero's is the only name bar, so front() below is surely his.
    ASSERT_EQ(bars.size(), 1u);
    // At a height of 720 these widths give screens of 4:3, 16:9 and 20:9.
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        for (const std::string& prompt :
             {std::string("topLayer/TreasurePanel(Clone)"), std::string("uiLayer/SchedulePanel(Clone)")})
            for (const auto& [part, place] :
                 {std::pair("name", inked(bars.front()->find<Text>("Text"))),
                  std::pair("health", bars.front()->find<Node>("imgHp").worldRect())})
                EXPECT_FALSE(node(prompt).worldRect().overlaps(place))
                    << prompt << " over the hero's " << part << " at " << width;
    }
}

// The triggers of the prompts follow one another with nothing closed in between, so that logging
// out has to clear them all by itself.
TEST_F(Prompts, NoneOutlastsALogout) {
    changeBag({stack(1, "item_treasure_1"), stack(2, "equip_1_2_40")});
    TreasurePanel::open("item_treasure_1", "g1");
    setHealth(0);
    receive(server::sceneAutoFind{1});
    receive(server::itemTreasureFinish{});
    SdkManager::loginOut();
    for (const std::string& prompt :
         {offer, quickMove, treasure, revive, std::string("uiLayer/SchedulePanel(Clone)")})
        EXPECT_FALSE(shown(prompt)) << prompt;
}

TEST_F(Prompts, TheDeadRiseOnTheSpotForGoldOrForFreeAndElseInTown) {
    setHealth(0);
    // The price in gold is shown until free revives are known of.
    EXPECT_EQ(text(revive + "commonContView/txt"), "188");
    click(revive + "btnRelive");
    EXPECT_THAT(sent(), ElementsAre(request::sceneReviveYuanbao{}));

    receive(server::vipVipLvChange{.vipLv = 2});
    // With one revive counted, two free ones are left and the price gives way to them. A count of
    // 4 is past the allowance and brings the price back.
    receive(server::sceneReliveNum{1});
    EXPECT_THAT(texts(revive + "commonContView"), ElementsAre("VIP免费2次"));
    receive(server::sceneReliveNum{4});
    EXPECT_TRUE(shown(revive + "commonContView/txt"));

    // Without a click, the free revive is asked for within a minute. The panel stays until the
    // server says that the hero has risen.
    waitLong(60);
    EXPECT_THAT(sent(), Contains(request::sceneReviveFree{}));
    receive(server::sceneHasRevive{});
    EXPECT_FALSE(shown(revive + "btnHome"));
}

TEST_F(Prompts, TheCastleAndTheKillRankingHaveRevivesOfTheirOwn) {
    moveToMap(4);
    setHealth(0);
    EXPECT_FALSE(shown(revive + "btnRelive"));
    EXPECT_THAT(texts(revive + "commonContView"), IsEmpty());
    // Ends the first death, so that the next one opens the panel afresh on the other map.
    receive(server::sceneHasRevive{});

    moveToMap(307);
    setHealth(0);
    EXPECT_THAT(texts(revive + "btnRelive"), ElementsAre("10秒回城复活"));
    // Nothing is sent a second before the countdown ends, and running two seconds past it sends
    // one request, not one a second.
    waitLong(9);
    EXPECT_THAT(sent(), IsEmpty());
    waitLong(3);
    EXPECT_THAT(sent(), ElementsAre(request::sceneReviveFree{}));
}

} // namespace
} // namespace jade
