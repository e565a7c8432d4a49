/*
 * Tests the HUD's activity bar by feeding it server messages, manager events, level changes and
 * clicks, then reading the node tree. The bar lives in two parallel trees, btnActivity(Clone) and
 * effect(Clone), and a test that lists the buttons through the fixture also checks that the two
 * agree. State carries over from step to step within a test: the open button toggles between the
 * expanded and the collapsed set, so the order of clicks matters. Countdowns are read after a wait
 * of a little over a second, which takes one second off the number received. The layout tests
 * repeat their measurements at three widths, expanded and then collapsed.
 */
#include "OnHud.h"

#include "component/UISprite.h"
#include "engine/ui/Text.h"
#include "manager/AtlasInfo.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/ModuleRemindManager.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mainUI/OtherPlayerHend.h"
#include "module/mainUI/btnActivity.h"
#include "store/SdkManager.h"

namespace jade {
namespace {

using testing::UnorderedElementsAre;

const std::string bar = hud + "btnActivity(Clone)/";
const std::string overlay = hud + "effect(Clone)/";

class ActivityBar : public OnHud {
protected:
    /// The buttons that are seen. The overlay must have each of them, in the same place, and no other.
    std::vector<std::string> buttons() {
        // A frame runs before anything is read, so a caller may ask straight after a message or a
        // click.
        frame();
        std::vector<std::string> names;
        const auto mirrors = btnActivity::findButtons(node(hud + "effect(Clone)"));
        for (const auto& [id, button] : btnActivity::findButtons(node(hud + "btnActivity(Clone)"))) {
            // The lookup by id throws if the overlay lacks a button that the bar has. Visibility
            // is compared before hidden buttons are skipped, because a button hidden in one tree
            // must be hidden in the other; places are compared just for those seen.
            EXPECT_EQ(mirrors.at(id)->isShown(), button->isShown()) << id;
            if (!button->isShown()) continue;
            EXPECT_EQ(mirrors.at(id)->worldPosition(), button->worldPosition()) << id;
            names.push_back(button->name());
        }
        // yueka sits outside the btns rows and is not among what findButtons returns, so it is
        // compared by its path here and is missing from the returned names. Tests that care about
        // it ask shown() themselves.
        EXPECT_EQ(shown(overlay + "yueka"), shown(bar + "yueka"));
        return names;
    }
    std::vector<wire::Message> requestsOf(const std::string& button) {
        ticks.stop();
        // sent() empties the record it returns. Discarding this first result leaves the second
        // call with what came after it, the click included, and nothing from the test's setup.
        sent();
        click(bar + button);
        return sent();
    }
    // Reads captions of the lower row alone, as the path is fixed to btns/down.
    std::string label(const std::string& button) {
        return node(bar + "btns/down/" + button + "/Text").get<Text>().text();
    }
};

TEST_F(ActivityBar, ShowsButtonsByLevelAndByTheServersWord) {
    EXPECT_THAT(buttons(), Contains("emperorWar")) << "its day has not come, which does not hide it";
    // At level 1 five buttons remain. This set is the baseline for the count further down, after
    // the server's additions are taken back.
    reachLevel(1);
    EXPECT_THAT(buttons(), UnorderedElementsAre("Shop", "redEnvelope", "treasureHunt", "serviceActivities",
                                                "firstCharge"));

    receive(server::exprefineOpen{});
    receive(server::marketActMgrOpenList{.list = {{"totalCharge", 0}}});
    EXPECT_THAT(buttons(), testing::IsSupersetOf({"expRefining", "wonderfulActivities"}));
    receive(server::exprefineClose{});
    // An empty list withdraws wonderfulActivities just as exprefineClose withdraws expRefining,
    // which leaves the five of level 1. It also raises the toast checked below.
    receive(server::marketActMgrOpenList{});
    EXPECT_EQ(buttons().size(), 5u);
    EXPECT_THAT(toasts(), Contains("精彩活动未开放"));

    // Opening every feature does not bring jueban. In the other tests that button follows a
    // specialchargeShowInfo message.
    openAllFeatures();
    EXPECT_THAT(buttons(), testing::AllOf(Contains("expedition"), Not(Contains("jueban"))));
}

TEST_F(ActivityBar, CollapsesToAFewButtonsAndGlowsForTheDotsItHides) {
    const auto expanded = buttons();
    // The glow is the first child of the open button, so the order of that button's children
    // matters here.
    const auto glows = [&] { return node(bar + "open").getChild(0).GetActive(); };
    // Shop stays visible in the collapsed bar, so its dot can be seen directly and the open button
    // must not glow for it. The later dot on rewardHall belongs to a button that collapsing hides,
    // and that one does light the glow.
    EventManager::Notify(events::updateBtnSprite, {{"Shop", {.state = true}}});
    click(bar + "open");
    EXPECT_THAT(buttons(), UnorderedElementsAre("fightingBoss", "Shop", "activity", "firstCharge"));
    EXPECT_TRUE(shown(bar + "yueka"));
    EXPECT_FALSE(glows());
    EventManager::Notify(events::updateBtnSprite, {{"rewardHall", {.state = true}}});
    EXPECT_TRUE(glows());

    click(bar + "open");
    // The vectors are compared in order, so expanding must restore the same sequence and not
    // merely the same set. rewardHall still has its dot at this point, yet the glow goes out
    // because the button is in view again.
    EXPECT_EQ(buttons(), expanded);
    EXPECT_FALSE(shown(bar + "yueka") || glows());
}

TEST_F(ActivityBar, GivesItsPlaceToAPlayersHeadWhileThatPlayerIsNear) {
    const auto expanded = buttons();
    play(humanAt(8, 100, 0));
    MainUI::instance().showOtherHead({.id = 8, .name = "路人", .lv = 9, .sex = 1, .job = 1, .maxHp = 5});
    const auto headIsShown = [] { return MainUI::instance().otherHead()->GetActive(); };
    // The head and the bar exclude each other: with the head up no button is seen. The open button
    // still answers, and each click swaps one for the other.
    EXPECT_THAT(buttons(), IsEmpty());
    click(bar + "open");
    EXPECT_EQ(buttons(), expanded);
    EXPECT_FALSE(headIsShown());
    click(bar + "open");
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_TRUE(headIsShown());

    // Moving the player from x 100 to x 1500 takes the head away. The bar returns collapsed, with
    // its four buttons, because the last click on open had collapsed it.
    object<ObjHuman>(8).actionState.fill(aoi::StateBlock::at(1500, 0));
    wait(3);
    EXPECT_EQ(buttons().size(), 4u);
    // One click expands and the next collapses again. While the player was near, collapsing
    // brought the head back; now it must not.
    click(bar + "open");
    click(bar + "open");
    EXPECT_FALSE(headIsShown());

    // The bar is collapsed when this event arrives, and the map change must undo both, giving the
    // full expanded list again.
    EventManager::Notify(events::btnActivityHideUI, 1);
    moveToMap(2);
    EXPECT_EQ(buttons(), expanded);
}

/// Where a frame of the sprite is drawn now.
Rect drawnRect(const UISprite& sprite) {
    // A sprite without a current frame draws nothing and yields an empty rectangle, which also
    // avoids following a null pointer.
    if (!sprite.frameInfo) return {};
    // The quad is stored as centre and size in the sprite's own space. A centre of (0, 0) with a
    // size of (40, 20) gives corners (-20, -10) and (20, 10), which are then carried into world
    // space, so the result can be larger than the node's own box.
    const FrameQuad& quad = sprite.frameInfo->quad;
    return sprite.node().toWorld().bounds({quad.center - quad.size / 2.f, quad.center + quad.size / 2.f});
}

// Looks at the horizontal extent alone, so a caption may hang below its button. With a column from
// 100 to 160, a span of 99.6 to 160.4 passes and one starting at 99.4 fails.
bool isWithinColumn(const Rect& inner, const Rect& column) {
    constexpr float rounding = 0.5f;
    return inner.min.x >= column.min.x - rounding && inner.max.x <= column.max.x + rounding;
}

TEST_F(ActivityBar, EachLabelAndGlowStaysInItsOwnButtonsColumn) {
    reachLevel(80);
    for (const char* button : {"firstCharge", "expRefining", "wonderfulActivities", "jueban"})
        EventManager::Notify(events::serverControlBtn, std::string(button), 1);
    receive(server::activityMgrForeshow{.actId = "zskd", .cntDown = 300});
    receive(server::specialchargeShowInfo{.show = 1, .remainSec = 9000});
    wait(1.1); // Both countdowns have written their labels.
    // The click toggles, so it must happen once, before the widths are tried, and the expanded
    // pass must come first.
    for (const bool isCollapsed : {false, true}) {
        if (isCollapsed) click(bar + "open");
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            frame();
            std::vector<const Node*> shownButtons;
            for (const auto& [id, button] : btnActivity::findButtons(node(hud + "btnActivity(Clone)")))
                if (button->isShown()) shownButtons.push_back(button);
            if (shown(bar + "yueka")) shownButtons.push_back(&node(bar + "yueka"));
            // Guards against an empty pass: if the buttons failed to appear, the loops below would
            // have nothing to compare. yueka is counted too.
            ASSERT_GE(shownButtons.size(), isCollapsed ? 3u : 13u);

            const std::string where = fmt::format(" at {}{}", width, isCollapsed ? ", collapsed" : "");
            for (const Node* button : shownButtons) {
                const Rect column = button->worldRect();
                for (const Node* other : shownButtons)
                    EXPECT_TRUE(other == button || !column.overlaps(other->worldRect()))
                        << button->name() << " and " << other->name() << where;
                // Hidden and empty labels are skipped, as they draw nothing that could stray into
                // a neighbour's column.
                for (const Text* label : button->getComponentsInChildren<Text>())
                    if (label->node().isShown() && !label->text().empty())
                        EXPECT_TRUE(isWithinColumn(label->node().worldRect(), column))
                            << button->name() << "'s " << label->text() << where;
                std::vector<UISprite*> glows = button->getComponentsInChildren<UISprite>();
                // Turns the button's path into that of its twin in the overlay:
                // Canvas/…/btnActivity(Clone)/btns/up/Shop becomes …/effect(Clone)/btns/up/Shop.
                // The leading Canvas/ is cut because node() takes paths from below it.
                std::string mirror = button->path();
                mirror.replace(mirror.find("btnActivity(Clone)"), std::strlen("btnActivity(Clone)"),
                               "effect(Clone)");
                mirror.erase(0, std::strlen("Canvas/"));
                // Sprites of both trees are gathered and measured against the same column, since a
                // glow drawn by the overlay appears over the same button.
                std::ranges::copy(node(mirror).getComponentsInChildren<UISprite>(),
                                  std::back_inserter(glows));
                for (const UISprite* glow : glows)
                    if (glow->node().isShown())
                        EXPECT_TRUE(isWithinColumn(drawnRect(*glow), column))
                            << button->name() << "'s " << glow->res << where;
            }
        }
    }
}

TEST_F(ActivityBar, KeepsAClearGapFromTheButtonsAtTheTopRight) {
    for (const bool isCollapsed : {false, true}) {
        if (isCollapsed) click(bar + "open");
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            frame();
            // Starts as a column of no width at the far right, so that each visible shortcut can
            // pull its left edge further left. The edge ends at the leftmost shortcut shown.
            Rect column = Rect::everything();
            column.min.x = column.max.x;
            for (const Node* shortcut : node(hud + "rightTop").children())
                if (shortcut->isShown()) column.min.x = std::min(column.min.x, shortcut->worldRect().min.x);
            // The height comes from the rightTop container and not from its shortcuts, so it does
            // not depend on which of them are visible.
            column.min.y = node(hud + "rightTop").worldRect().min.y;
            column.max.y = node(hud + "rightTop").worldRect().max.y;
            std::vector<const Node*> shownButtons;
            for (const auto& [id, button] : btnActivity::findButtons(node(hud + "btnActivity(Clone)")))
                if (button->isShown()) shownButtons.push_back(button);
            if (shown(bar + "yueka")) shownButtons.push_back(&node(bar + "yueka"));
            for (const Node* button : shownButtons) {
                const Rect place = button->worldRect();
                // A button wholly above or below the shortcuts may share their horizontal range,
                // so the gap is asked just of those beside them. With the shortcuts starting at x
                // 900, a button ending at 888 passes and one ending at 889 fails.
                if (place.max.y <= column.min.y || place.min.y >= column.max.y) continue;
                EXPECT_GE(column.min.x - place.max.x, 12)
                    << button->name() << " at " << width << (isCollapsed ? ", collapsed" : "");
            }
        }
    }
}

TEST_F(ActivityBar, ButtonsSendTheirRequests) {
    // Features and server offers are opened first, because the clicks below need their buttons on
    // the bar.
    openAllFeatures();
    receive(server::exprefineOpen{});
    receive(server::specialchargeShowInfo{.show = 1, .remainSec = 100});
    receive(server::marketActMgrOpenList{.list = {{"totalCharge", 0}}});
    frame();
    // Pairs each button with the request its click must send. The match uses Contains, so a click
    // may send other messages as well.
    const std::pair<std::string, wire::Message> cases[]{
        {"up/treasureHunt", request::digsRecord{}},
        {"up/wonderfulActivities", request::marketActMgrOpenList{}},
        {"up/firstCharge", request::rewardGiftBagInfo{"item_sclb"}},
        {"down/activity", request::activityMgrActInfo{}},
        {"down/expRefining", request::exprefineRefineInfo{}},
        {"down/redEnvelope", request::redpacketReqInfo{}},
        {"down/jueban", request::specialchargeInfo{}},
    };
    for (const auto& [button, request] : cases) {
        EXPECT_THAT(requestsOf("btns/" + button), Contains(request));
        // The HUD steps aside while either is shown.
        FirstChargePanel::hideIfShown();
        RechargeFeedback::hideIfShown();
    }

    // One level short of the 60 named in the toast. The button is still there to be clicked, but
    // the click must answer with the toast and send no request.
    reachLevel(59);
    EXPECT_THAT(requestsOf("btns/down/expRefining"), Not(Contains(request::exprefineRefineInfo{})));
    EXPECT_THAT(toasts(), Contains("角色等级60级开启"));
    // yueka is shown while the bar is collapsed, so the bar has to be folded before it can be
    // clicked.
    click(bar + "open");
    EXPECT_THAT(requestsOf("yueka"), Contains(request::monthCardQuery{}));
}

TEST_F(ActivityBar, CountsDownToAnActivityAndThenOffersIt) {
    receive(server::activityMgrForeshow{.actId = "cmrw", .cntDown = 125});
    wait(1.1);
    // One second has passed: 125 - 1 = 124 seconds, which is 2 minutes and 4 seconds.
    EXPECT_EQ(label("activity"), "02:04");
    receive(server::activityMgrEntraceClose{});
    wait(1.1);
    EXPECT_EQ(label("activity"), "");
    EXPECT_EQ(image(bar + "btns/down/activity"), "UI/Icon/btnActivity/activity");
    EXPECT_FALSE(find(bar + "btns/down/activity/10038"));

    // Held by reference, so the later checks read the panel's current value and not a copy from
    // this moment.
    const std::string& offered = DailyActivityMiniPanel::instance().activityId;
    // A count that is already below zero means the activity has begun: the label says so at once,
    // but the offer still depends on the hero's level.
    receive(server::activityMgrForeshow{.actId = "xffb", .cntDown = -5});
    wait(1.1);
    EXPECT_EQ(label("activity"), "已开启");
    EXPECT_EQ(offered, "") << "it needs level 70";
    receive(server::activityMgrLoginActInfo{.actId = "zskd", .cntDown = 1});
    // An id that is not known logs one error and must not displace the zskd countdown received
    // just before, which runs out during the wait and makes the offer.
    receive(server::activityMgrForeshow{.actId = "nothing", .cntDown = 1});
    EXPECT_EQ(errors().size(), 1u);
    wait(1.1);
    EXPECT_EQ(offered, "zskd");
    receive(server::activityMgrActInfo{});
    EXPECT_EQ(DailyActivityPanel::instance().page, 2);
}

TEST_F(ActivityBar, TheNextRoleGetsNeitherTheOfferNorTheServersButtons) {
    receive(server::exprefineOpen{});
    receive(server::activityMgrForeshow{.actId = "zskd", .cntDown = 1});
    SdkManager::cleanUpPlayerData();
    receive(server::pfLogin{.id = "5f0000000000000000000002", .name = "乙", .lv = 55, .sex = 1, .job = 1});
    // The first role's countdown had one second left, so this wait outlasts it; a countdown that
    // survived the clean-up would have made its offer by now. expRefining can be shown even at
    // level 1 once the server opens it, so its absence shows that the server's word was forgotten,
    // not that level 55 is too low.
    wait(1.2);
    EXPECT_EQ(DailyActivityMiniPanel::instance().activityId, "");
    EXPECT_FALSE(node(bar + "btns/down/expRefining").GetActive());
}

TEST_F(ActivityBar, TheLimitedOfferCountsDaysAndThenMinutes) {
    // One second is gone when the label is read, and minutes are rounded up. 86401 becomes 86400,
    // a full day; 3602 becomes 3601, just over 60 minutes, so 01:01; 3601 becomes 3600, exactly
    // 01:00; 3600 becomes 3599, rounded up to 01:00. Zero stays at zero and does not go negative.
    const std::pair<std::int64_t, const char*> cases[]{
        {86401, "1天"}, {3602, "01:01"}, {3601, "01:00"}, {3600, "01:00"}, {0, "00:00"}};
    for (const auto& [seconds, expected] : cases) {
        receive(server::specialchargeShowInfo{.show = 1, .remainSec = seconds});
        wait(1.1);
        EXPECT_EQ(label("jueban"), expected) << seconds;
    }
}

TEST_F(ActivityBar, MarksWhatIsNewFromTheSecondDayOn) {
    const auto isNew = [&](const std::string& button) {
        return node(bar + "btns/up/" + button + "/new").GetActive();
    };
    const server::marketActMgrOpenList nothingNew{.list = {{"totalCharge", 0}}};
    receive(server::pfCrossDay{.serverDay = 4});
    // The list must not be empty, since an empty one removes the wonderfulActivities button whose
    // mark is read below.
    receive(nothingNew);
    EXPECT_TRUE(isNew("serviceActivities"));
    EXPECT_FALSE(isNew("wonderfulActivities"));
    receive(server::pfCrossDay{.serverDay = 5, .mergeDay = 1});
    EXPECT_FALSE(isNew("serviceActivities"));
    moveToMap(2);
    EXPECT_EQ(image(bar + "btns/up/serviceActivities"), "UI/Icon/btnActivity/hefuhuodong");
}

TEST_F(ActivityBar, RemindersFollowTheMenuUntilTheyAreDealtWith) {
    const std::string push = "mainUILayer/PushPanel(Clone)/", menu = hud + "MainUIFunc(Clone)/";
    // Gives the reminder's place relative to a control, rounded to whole units so that small
    // layout fractions do not matter.
    const auto offset = [&](const std::string& key, const std::string& control) {
        frame();
        return glm::round(node(push + key).worldPosition() - node(control).worldPosition());
    };
    // The repeated and the unknown key are deliberate input: neither may disturb the reminders
    // that follow.
    for (const char* key : {"lack_medicine", "new_mail", "new_mail", "unknown"})
        receive(server::privatepushMsg{key});
    // lack_medicine hangs by the health display and is seen with the menu down, whereas new_mail
    // points into the menu and stays hidden until that opens.
    EXPECT_EQ(offset("lack_medicine", hud + "expBar/hpMp"), Vec2(20, 100));
    EXPECT_FALSE(shown(push + "new_mail"));

    MainUI::instance().openMenu();
    EXPECT_EQ(offset("new_mail", menu + "right/social"), Vec2(40, 80));
    // Opening the branch moves the reminder on to the next control to press, Email, at the same
    // offset as before.
    click(menu + "right/social/btnSocial");
    EXPECT_EQ(offset("new_mail", menu + "socialBranch/Email"), Vec2(40, 80));
    click(push + "new_mail/close");
    EXPECT_FALSE(shown(push + "new_mail"));

    moveToMap(2);
    EXPECT_FALSE(shown(push + "lack_medicine"));
    receive(server::privatepushMsg{"bag_full"});
    MainUI::instance().openMenu();
    frame();
    EXPECT_TRUE(shown(push + "lack_medicine"));
    // Pressing the bag button settles lack_medicine but leaves bag_full standing, although both
    // were on show.
    click(menu + "left/bag/btnBag");
    EXPECT_FALSE(shown(push + "lack_medicine"));
    EXPECT_TRUE(shown(push + "bag_full"));

    EventManager::Notify(events::gameClearData);
    receive(server::privatepushMsg{"achieve"});
    frame();
    EXPECT_TRUE(shown(push + "achieve"));
    EXPECT_FALSE(shown(push + "bag_full")) << "the last role's";
}

TEST_F(ActivityBar, RemindersLeaveTheSkillButtonsAndOneAnotherInSight) {
    const std::string push = "mainUILayer/PushPanel(Clone)/", menu = hud + "MainUIFunc(Clone)/";
    std::vector<std::string> controls{hud + "skill/BaseAttack", hud + "btnMoreSkill"};
    // Four quick slots are added to the attack and more-skills buttons; the menu's own buttons
    // follow. Those not on show at a given moment are skipped in the loop below.
    for (int slot = 1; slot <= 4; ++slot) controls.push_back(fmt::format("{}skill/icons/skill{}", hud, slot));
    for (const char* button :
         {"left/role", "left/bag", "left/equip", "left/godFurnace", "left/Illustrated", "right/social",
          "right/godWing", "right/SpecialRing", "right/Mars", "right/guild"})
        controls.push_back(menu + button);
    fillQuickBar();
    const std::vector<std::string> keys{"lack_medicine", "zhanshen", "new_mail", "bag_full", "achieve"};
    for (const std::string& key : keys) receive(server::privatepushMsg{key});
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        // Raised comes first, so that the second pass can wait for the same menu to fold; the next
        // width then opens it again.
        for (const bool isRaised : {true, false}) {
            if (isRaised)
                MainUI::instance().openMenu();
            else
                wait(13); // The menu folds by itself.
            frame();
            const std::string where = fmt::format(" at {}{}", width, isRaised ? "" : ", menu down");
            std::vector<std::pair<std::string, Rect>> bubbles;
            for (const std::string& key : keys)
                if (shown(push + key))
                    bubbles.emplace_back(
                        key, node(push + key).getComponentsInChildren<Image>().front()->node().worldRect());
            // With the menu up all five reminders show; with it down just one does. The count
            // keeps the overlap checks from passing because reminders are missing.
            EXPECT_EQ(bubbles.size(), isRaised ? keys.size() : 1u) << where;
            for (std::size_t i = 0; i < bubbles.size(); ++i) {
                for (const std::string& control : controls)
                    if (shown(control))
                        EXPECT_FALSE(bubbles[i].second.overlaps(node(control).worldRect()))
                            << bubbles[i].first << " over " << control << where;
                // Starting at i + 1 compares each pair once and never a bubble with itself: five
                // bubbles give ten pairs.
                for (std::size_t j = i + 1; j < bubbles.size(); ++j)
                    EXPECT_FALSE(bubbles[i].second.overlaps(bubbles[j].second))
                        << bubbles[i].first << " over " << bubbles[j].first << where;
            }
        }
    }
}

} // namespace
} // namespace jade
