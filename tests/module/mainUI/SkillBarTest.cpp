/*
 * Plays the fighting controls of the main screen with simulated fingers: skill slots, aiming ring,
 * stick, attack button, quick items and ring. The fixture fills the quick bar before each test,
 * and the tests then tap, hold or drag and compare the requests sent and the icons shown. Casts
 * are held back for a moment after one another, which is why waits stand between some gestures. A
 * reading of sent() empties it, so it also serves to drop what earlier gestures caused.
 */
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mainUI/OnHud.h"

namespace jade {
namespace {

const std::string stick = hud + "Joystick(Clone)";

// Slots count from 1, in the order of the skill list that fillQuickBar sends: slot(1) holds skill
// 24 and slot(2) skill 26.
std::string slot(int number) {
    return fmt::format("{}skill/icons/skill{}", hud, number);
}

class Fighting : public OnHud {
protected:
    void SetUp() override {
        // The base comes first, as the quick bar's message needs the main screen to be up.
        OnHud::SetUp();
        fillQuickBar();
    }
    bool isGrey(const std::string& path) { return node(path).get<Image>().grey; }
};

TEST_F(Fighting, ATapCastsOnTheTargetButNotTwiceInARow) {
    click(slot(2));
    // Comes straight after the cast of skill 26 and is swallowed; the same tap goes through 0.35
    // seconds later.
    click(slot(1));
    EXPECT_THAT(sent(), ElementsAre(request::skillLock{26}));
    wait(0.35);
    click(slot(1));
    // The attack button is not held back by the cast just before it, but its own second tap is.
    click(hud + "skill/BaseAttack");
    click(hud + "skill/BaseAttack");
    EXPECT_THAT(sent(), ElementsAre(request::skillLock{24}, request::skillUseMain{}));
}

// Two fingers work at once: finger 1 holds the stick up while finger 2 aims, and neither gesture
// may end or turn the other.
TEST_F(Fighting, AimsWhileTheStickIsHeldAndCancelsOnTheMark) {
    const Vec2 from = centerOf(slot(2)), left = from - Vec2(200, 0), up = centerOf(stick) + Vec2(0, 70);
    press(centerOf(stick), 1);
    move(up, 1);
    press(from, 2);
    move(left, 2);
    wait(0.2);
    move(left - Vec2(5, 0), 2);
    EXPECT_TRUE(shown(hud + "skill/armbg"));
    // The finger is 205 px to the left of the slot's middle by now, but the knob stops at 120.
    EXPECT_NEAR(node(hud + "skill/armbg/arm").getPos().x, -120, 0.01);
    release(left, 2);
    // Kept in a variable because a second call would no longer return these requests.
    const auto requests = sent();
    ASSERT_THAT(requests, ElementsAre(request::sceneJoystick{0, 1}, testing::_));
    EXPECT_LT(requests[1].as<request::skillUse>().tx, -100);
    release(up, 1);

    wait(0.4);
    // Drops the stop that letting go of the stick has sent, so that the expectation below speaks
    // of the cancelled aim alone. The wait before it lets the pause after the last cast pass.
    sent();
    press(from);
    move(centerOf(hud + "armCancel"));
    EXPECT_EQ(image(hud + "skill/armbg"), "UI/CrosshairArea/armbg2");
    release(centerOf(hud + "armCancel"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(shown(hud + "armCancel"));
}

TEST_F(Fighting, TheRingHeldThroughANewShapeOfScreenStaysOnItsSlot) {
    const Vec2 from = centerOf(slot(2));
    press(from);
    move(from + Vec2(-40, 30));
    wait(0.2);
    move(from + Vec2(-70, 50));
    // The knob's place is relative to the ring, so it must stay the same while slot and ring move
    // together across the screen.
    const Vec2 knob = node(hud + "skill/armbg/arm").getPos();
    for (const int width : {960, 1600, 1280}) {
        setScreen(width, 720);
        frame();
        ASSERT_TRUE(shown(hud + "skill/armbg")) << width;
        EXPECT_LT(glm::distance(centerOf(hud + "skill/armbg"), centerOf(slot(2))), 0.5f) << width;
        EXPECT_EQ(node(hud + "skill/armbg/arm").getPos(), knob) << width;
    }
    // The slot's middle is measured again, since the changes of width may have moved it. The
    // finger keeps its offset to the left, so the skill must land to the left of the hero.
    release(centerOf(slot(2)) + Vec2(-70, 50));
    EXPECT_LT(sent().back().as<request::skillUse>().tx, hero().x);
}

TEST_F(Fighting, AnAimEndsWithItsScene) {
    const Vec2 from = centerOf(slot(2));
    press(from, 2);
    wait(0.2);
    // The change of map comes while the finger is still down. Its release must cast nothing, and
    // the next tap must work as usual.
    moveToMap(2);
    release(from, 2);
    click(slot(1));
    EXPECT_THAT(sent(), ElementsAre(request::skillLock{24}));
}

TEST_F(Fighting, TheStickSteersInEightDirections) {
    // Each direction covers 45 degrees, so straight up ends 22.5 degrees off the vertical. An
    // offset of 38,92 lies at about 22.4 degrees and still counts as up, while 39,92 at about 23
    // is already diagonal.
    const std::pair<Vec2, request::sceneJoystick> cases[]{{{38, 92}, {0, 1}},
                                                          {{39, 92}, {1, 1}},
                                                          {{0, -60}, {0, -1}},
                                                          {{-60, -50}, {-1, -1}},
                                                          {{-90, 10}, {-1, 0}}};
    wait(0.1); // The first taps on the stick come a moment after the map is entered, as a player's do.
    for (const auto& [offset, step] : cases) {
        tap(centerOf(stick) + offset);
        EXPECT_THAT(sent(), ElementsAre(step, request::sceneJoystickStop{})) << offset.x << "," << offset.y;
    }
}

TEST_F(Fighting, TheStickKeepsItsDirectionWhenAWindowMovesTheScreenAside) {
    const Vec2 middle = centerOf(stick);
    press(middle, 1);
    move(middle + Vec2(60, 0), 1);
    // The event makes the main screen shift under the resting finger. The direction must still be
    // reckoned from where the stick was pressed; the further move to the right is no change and
    // sends nothing.
    EventManager::Notify(events::hideUI, "ShopPanel(Clone)");
    move(middle + Vec2(70, 0), 1);
    release(middle + Vec2(70, 0), 1);
    EXPECT_THAT(sent(), ElementsAre(request::sceneJoystick{1, 0}, request::sceneJoystickStop{}));
}

// A swipe of 30 px up or down picks the kind of target, 1 or 0, while 20 px is too short for a
// swipe and counts as a plain attack. The button must be back in its place afterwards.
TEST_F(Fighting, ASwipeOnTheAttackButtonChoosesTheKindOfTarget) {
    const Vec2 button = centerOf(hud + "skill/BaseAttack");
    drag(button, button + Vec2(0, 30));
    wait(0.3);
    drag(button, button - Vec2(0, 30));
    wait(0.3);
    drag(button, button + Vec2(0, 20));
    EXPECT_THAT(sent(), ElementsAre(request::skillSwitchSelectTarget{1}, request::skillSwitchSelectTarget{0},
                                    request::skillUseMain{}));
    EXPECT_EQ(centerOf(hud + "skill/BaseAttack"), button);
}

TEST_F(Fighting, ACoolDownSweepsEverySlotOfItsSkillOnBothPages) {
    // The time is in milliseconds, so one second later half of the sweep is left. Slots 1 and 5
    // hold the same skill on different pages, and the hidden one must be kept up to date too.
    receive(server::skillCd{.skillID = 24, .leftTime = 2000});
    click(hud + "btnMoreSkill");
    EXPECT_FALSE(shown(slot(1)));
    wait(1);
    EXPECT_NEAR(fill(slot(5) + "/cd"), 0.5, 0.06);
    EXPECT_TRUE(isGrey(slot(1) + "/icon"));
    EXPECT_FALSE(isGrey(slot(2) + "/icon"));

    // A swipe that starts beside the attack button, not on it, turns the page back.
    const Vec2 gap = centerOf(hud + "skill/BaseAttack") + Vec2(-80, 0);
    drag(gap, gap + Vec2(60, 60));
    EXPECT_TRUE(shown(slot(1)));
    wait(1);
    EXPECT_FALSE(isGrey(slot(5) + "/icon"));
    EXPECT_EQ(fill(slot(1) + "/cd"), 0);
}

TEST_F(Fighting, AShortOrUnknownQuickBarLeavesEmptySlots) {
    // The unknown skill and the unknown item log one error each and do not keep skill 22 from its
    // slot. Slot 3, which the fixture had filled, is emptied because the new list ends before it.
    receive(server::skillQuick{.skill = {{9999}, {22}}, .item = {{"item_none"}}});
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_FALSE(shown(slot(1) + "/icon"));
    EXPECT_TRUE(shown(slot(2) + "/icon"));
    EXPECT_FALSE(shown(slot(3) + "/icon"));
}

TEST_F(Fighting, QuickItemsFollowTheBagAndHuntingFollowsTheServer) {
    // The bag holds none of the item yet, so this click sends nothing.
    click(hud + "skill/item");
    EXPECT_TRUE(isGrey(hud + "skill/item/icon"));
    // The count adds up both stacks, 5 + 7 = 12, but a click uses one item from the first of them.
    changeBag({stack(1, "item_dhd", 5), stack(2, "item_dhd", 7)});
    EXPECT_EQ(text(hud + "skill/item/txtCount"), "12");
    click(hud + "skill/item");
    click(hud + "skill/autoOnHook");
    // The button asks for the opposite of what the server last reported, so without this answer
    // the second click would not ask for 0.
    receive(server::skillHunt{1});
    click(hud + "skill/autoOnHook");
    EXPECT_THAT(sent(), ElementsAre(request::itemUse{"g1", "item_dhd", 1}, request::skillHunt{1},
                                    request::skillHunt{0}));
}

TEST_F(Fighting, TheRingSweepsOnlyOnceOneWasWorn) {
    const std::string ring = hud + "skill/sRing/";
    EventManager::Notify(events::refreshRingCd, 190);
    frame(2);
    EXPECT_EQ(fill(ring + "cd"), 0);

    receive(server::equipList{.list = {{.id = "equip_zs_fuhuo_1_1", .bodyId = 20, .posId = 1}}});
    EventManager::Notify(events::refreshRingCd, 190);
    // 189 seconds read as 03:09. The sweep stands at half, so the 190 of the event is not its full
    // length: measured by that, it would be almost full.
    MainUI::instance().ringCdTime(189);
    frame(2);
    EXPECT_NEAR(fill(ring + "cd"), 0.5, 0.01);
    EXPECT_EQ(text(ring + "time"), "03:09");
    MainUI::instance().ringCdTime(0);
    EXPECT_FALSE(isGrey(ring + "icon"));
}

} // namespace
} // namespace jade
