/*
 * Tests the main screen as a whole: when it steps aside for windows, and how its meters, buffs,
 * loot icons, clock, fight mode, folding menu, notice icons and the other player's head react to
 * messages and clicks. Input arrives as server messages, manager events, direct calls on MainUI or
 * clicks by node path, and results are read from node texts, images and positions. Outgoing
 * messages are read through sent(), which empties its record, so each check covers what happened
 * since the one before. Effects that move or fade are read after a wait.
 */
#include "module/mainUI/MainUI.h"

#include "engine/audio/AudioOutput.h"
#include "engine/render/ImageTarget.h"
#include "harness/Flaws.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/bag/BagPanel.h"
#include "module/chat/ChatPanel.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mainUI/OnHud.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "store/ItemTables.h"
#include "store/LevelTables.h"
#include "store/SdkManager.h"
#include "utils/LocalTime.h"

namespace jade {
namespace {

const std::string menu = hud + "MainUIFunc(Clone)/";
const std::string notices = hud + "noticeList/";

using MainScreen = OnHud;

TEST_F(MainScreen, StepsAsideForListedWindowsOnly) {
    // The main screen is put aside by moving it far off to the right, not by switching it off, so
    // its position is what has to be read.
    const auto isParked = [&] { return MainUI::instance().getPos().x == 100000; };
    // None of these is on the list: the lower-case spelling differs from the listed
    // ShopPanel(Clone) in case alone, and the empty name must match nothing.
    for (const char* name : {"ItemTipsPanel(Clone)", "Map", "", "shoppanel(Clone)"}) {
        EventManager::Notify(events::hideUI, name);
        EXPECT_FALSE(isParked()) << name;
    }
    click(hud + "skill/bag");
    EXPECT_TRUE(isParked());
    BagPanel::onClose();
    EXPECT_FALSE(isParked());

    // No closing event follows for this window, so the map change by itself has to bring the
    // screen back.
    EventManager::Notify(events::hideUI, "ShopPanel(Clone)");
    moveToMap(2);
    EXPECT_FALSE(isParked());
}

TEST_F(MainScreen, KeepsEveryControlWithinReachOnEveryShapeOfScreen) {
    fillQuickBar();
    receive(server::redPointList{.list = std::vector<int>(82, 1)});
    // A 16:9 screen, a wider 20:9 one and a taller 4:3 one.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1600, 720}, {1280, 960}}) {
        setScreen(width, height);
        MainUI::instance().openMenu();
        frame(2);
        // Both branches are opened before the search for flaws, so their controls are examined
        // together. They are closed again at the end so that the next shape starts from the same
        // state.
        click(menu + "left/equip/btnEquip");
        click(menu + "right/social/btnSocial");
        EXPECT_THAT(findFlaws(MainUI::instance()), IsEmpty()) << width << "x" << height;
        MainUI::instance().mainUIBtns().hideSecMenu();
    }
}

TEST_F(MainScreen, ShowsExperienceHealthAndMana) {
    const std::int64_t needed = excel::RoleExp.at(60)->exp;
    // The percentage is bounded at both ends. A single point is far less than a thousandth of a
    // level but still shows 0.1, so some progress never reads as none, and twice the need shows
    // 100.0. The raw number beside it is not capped.
    for (const auto& [exp, percent] :
         {std::pair{std::int64_t{0}, "0.0"}, {1, "0.1"}, {needed * 2, "100.0"}}) {
        receive(server::roleLvExp{.lv = 60, .exp = exp, .oldLv = 60});
        EXPECT_EQ(text(hud + "expBar/expValue"), fmt::format("{} / {} ({}%)", exp, needed, percent));
    }

    setHealth(hero().maxHp / 4);
    // A value of 900 against a maximum of 300 must show as 100.0%, not 300%.
    MainUI::instance().changeHpMp(900, 300, HeroStatus::mana);
    wait(0.3);
    EXPECT_EQ(text(hud + "expBar/hpMp/hp"), "25.0%");
    EXPECT_FLOAT_EQ(fill(hud + "expBar/hpBox/hp"), 0.25f);
    EXPECT_EQ(text(hud + "expBar/hpMp/mp"), "100.0%");

    // A maximum of zero must not lead to a division: the bar is hidden and the text falls back to
    // 0.0%.
    MainUI::instance().changeHpMp(0, 0, HeroStatus::mana);
    EXPECT_FALSE(shown(hud + "expBar/mpBox"));
    EXPECT_EQ(text(hud + "expBar/hpMp/mp"), "0.0%");
}

TEST_F(MainScreen, AnnouncesOnlyNewBuffsAndSkipsUnknownOnes) {
    const auto icons = [&] {
        return std::ranges::count_if(node(hud + "heroHead/icons").children(), &Node::GetActive);
    };
    receive(server::buffQuery{.list = {{302, 30}}});
    // 302 is repeated with less time left and so raises no second toast; 77777 is logged and
    // skipped without stopping 305, which comes after it. Two icons remain, for the two known
    // buffs.
    receive(server::buffQuery{.list = {{302, 29}, {77777, 5}, {305, 8}}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("77777")));
    EXPECT_THAT(toasts(), ElementsAre("进入安全区", "所受伤害减少30%", "生命不断流失"));
    EXPECT_EQ(icons(), 2);

    // Two level changes add a single icon between them, taking the count from two to three.
    receive(server::vipVipLvChange{.vipLv = 2});
    receive(server::vipVipLvChange{.vipLv = 3});
    EXPECT_EQ(icons(), 3);
    EXPECT_EQ(image(hud + "heroHead/vip/Image"), "UI/Vip/3");
    EXPECT_TRUE(shown(notices + "czlc"));
}

TEST_F(MainScreen, LootFliesIntoTheBagButtonAndRingsAsEachArrives) {
    const Node& layer = node("topLayer");
    // New icons are appended to the layer, so the count taken beforehand is the index of the first
    // one. gold_5 gets none, which puts item_dhd at the next index.
    const int before = layer.childCount();
    receive(server::bagItemFly{.list = {"equip_1_1_60", "gold_5", "item_dhd"}});
    ASSERT_EQ(layer.childCount(), before + 2) << "no icon for what is neither equipment nor an item";
    const auto imageOf = [&](int index) {
        return layer.getChild(before + index).getComponent<ImageTarget>()->url();
    };
    EXPECT_EQ(imageOf(0), "UI/Icon/Items/" + excel::equipItem.at("equip_1_1_60")->dropIcon);
    EXPECT_EQ(imageOf(1), "UI/Icon/Items/" + excel::Item.at("item_dhd")->dropIcon);

    wait(1.4);
    EXPECT_EQ(layer.getChild(before + 1).worldPosition(), node(hud + "skill/bag").worldPosition());
    EXPECT_EQ(std::ranges::count(AudioOutput::instance().audible(), "Audio/Equip"), 2);
}

TEST_F(MainScreen, TellsOnceThatTheVipTrialHasEnded) {
    // The counter is shared with the listener by value, so it stays alive for as long as the
    // listener does, even after the test body has returned.
    auto opened = std::make_shared<int>(0);
    EventManager::AddListener(events::openNoticeWindow, [opened] { ++*opened; });
    receive(server::vipVipExp{.vipExp = 600});
    EXPECT_EQ(image(hud + "heroHead/vip/Image"), "UI/MainUI/vipExperience");
    receive(server::vipVipExp{});
    // The second empty message is the point of the test: the trial is already over, so no further
    // window may open.
    receive(server::vipVipExp{});
    EXPECT_EQ(*opened, 1);
    EXPECT_EQ(image(hud + "heroHead/vip/Image"), "UI/MainUI/imgVIP");
}

TEST_F(MainScreen, ShowsThePositionWithItsKindOfZone) {
    const std::string view = hud + "NowPositionView(Clone)/";
    wait(1.1);
    EXPECT_EQ(text(view + "mapName"), "玉门村");
    EXPECT_THAT(texts(view + "position"), ElementsAre("(安全区)0,0"));
    moveToMap(11);
    wait(1.1);
    EXPECT_THAT(texts(view + "position"), ElementsAre("(战斗区)0,0"));
}

/// The HUD built three quarters into a minute.
class LateInTheMinute : public OnHud {
    void SetUp() override {
        // The clock must move before the base SetUp builds the HUD. A refresh counted in whole
        // minutes from that moment would come 45 seconds after the minute had turned.
        clock().advance(45);
        OnHud::SetUp();
    }
};

TEST_F(LateInTheMinute, TheClockTurnsWithTheMinuteAndNotAMinuteAfterTheHudWasBuilt) {
    const std::string clockText = hud + "NowPositionView(Clone)/clock";
    const auto now = [&] { return LocalTime::now().format("%H:%M"); };
    EXPECT_EQ(text(clockText), now());
    for (int turn = 0; turn < 3; ++turn) {
        // Waits until half a second past the next full minute. At 45 seconds that is 60 - 45 + 0.5
        // = 15.5 seconds; on later turns, starting half a second in, it is 60.
        wait(60 - std::fmod(clock().unixTime(), 60) + 0.5);
        EXPECT_EQ(text(clockText), now()) << "half a second into the minute";
    }
}

TEST_F(MainScreen, ChangesThePkLabelOnlyOnTheServersEcho) {
    const std::string label = hud + "heroHead/atkPatternBg";
    click(label);
    click("uiLayer/PKMode/btn5");
    EXPECT_THAT(sent(), ElementsAre(request::scenePkMode{5}));
    // The request has gone out, but the label keeps the old mode until the server's message
    // arrives.
    EXPECT_EQ(text(label), "和平");
    receive(server::scenePkMode{5});
    EXPECT_EQ(text(label), "全体");

    click(label);
    // A tap outside the list closes it without choosing, so nothing may be sent.
    tap({0, 0});
    EXPECT_FALSE(shown("uiLayer/PKMode"));
    EXPECT_THAT(sent(), IsEmpty());

    moveToMap(307);
    click(label);
    EXPECT_THAT(toasts(), Contains("此活动不能设置模式"));
}

TEST_F(MainScreen, TheMenuGoesDownByItselfUnlessItIsUsedOrHeld) {
    const MainUIBtns& buttons = MainUI::instance().mainUIBtns();
    // The resting height is taken before the menu is raised, as the later checks are relative to
    // it.
    const float rest = buttons.getPos().y;
    click(hud + "expBar/hpMp");
    wait(7);
    EXPECT_FLOAT_EQ(buttons.getPos().y, rest + 130);
    EXPECT_FLOAT_EQ(node(hud + "skill").getPos().y, 75);
    click(menu + "right/social/btnSocial");
    click(menu + "socialBranch/on-hook");
    EXPECT_THAT(sent(), Contains(request::offlineQuery{}));
    click(menu + "left/equip/btnEquip");
    click(menu + "equipBranch/chenghao");
    EXPECT_THAT(sent(), Contains(request::titleTitleInfo{}));
    EXPECT_TRUE(shown(menu + "socialBranch")) << "a choice leaves its menu open, beside the other";
    EXPECT_TRUE(shown(menu + "equipBranch"));

    // The menu was opened 15 seconds ago by the end of this wait, longer than it stays up unused,
    // so the clicks in between must have restarted its count. The hold then carries it through
    // another eight seconds.
    wait(8);
    EventManager::Notify(events::notAllowShrink);
    wait(8);
    EXPECT_TRUE(buttons.isRaised());
    EventManager::Notify(events::allowShrink);
    // Once the hold is released the menu goes down within six seconds, taking the skill bar and
    // both branches with it.
    wait(6);
    EXPECT_FLOAT_EQ(buttons.getPos().y, rest);
    EXPECT_FLOAT_EQ(node(hud + "skill").getPos().y, 0);
    EXPECT_FALSE(shown(menu + "socialBranch"));
    EXPECT_FALSE(shown(menu + "equipBranch"));
}

TEST_F(MainScreen, TheChannelShieldKeepsTheMenuUp) {
    // This channel changes nothing, which sets it apart from the one that follows.
    EventManager::Notify(events::setShield, "local");
    EXPECT_TRUE(shown(hud + "expBar"));
    EventManager::Notify(events::setShield, "IOS_rpxo");
    MainUI::instance().openMenu();
    // Longer than the menu normally stays up, so it is the shield that keeps it raised. The skill
    // bar then stands at 100 and not at the usual 75.
    wait(14);
    EXPECT_FALSE(shown(hud + "expBar"));
    EXPECT_TRUE(MainUI::instance().mainUIBtns().isRaised());
    EXPECT_FLOAT_EQ(node(hud + "skill").getPos().y, 100);
    EXPECT_THAT(findFlaws(MainUI::instance()), IsEmpty());
}

TEST_F(MainScreen, NoticeIconsLeadToWhatWaits) {
    MainUI& screen = MainUI::instance();
    screen.teamCallIcon(2, 10, -20, "甲");
    screen.guildCallIcon(3, 1, 2, 3, "乙");
    screen.S_showChatPrivateByMsg();
    screen.friendHandle(3);
    frame();
    EXPECT_EQ(text(notices + "friend/info"), "3");
    click(notices + "teamCall");
    click(notices + "guildCall");
    // The team call is sent with 1 in the fourth and fifth places; the guild call passes on its
    // own fourth number, 3, followed by 2.
    EXPECT_THAT(sent(), ElementsAre(request::sceneGoMapZhaoHuan{2, 10, -20, 1, 1, "甲"},
                                    request::sceneGoMapZhaoHuan{3, 1, 2, 3, 2, "乙"}));
    EXPECT_FALSE(shown(notices + "teamCall"));

    click(notices + "chat");
    EXPECT_TRUE(ChatPanel::ifShown());
    // With the chat already open, a further private message must not bring its icon back.
    screen.S_showChatPrivateByMsg();
    EXPECT_FALSE(shown(notices + "chat"));

    SdkManager::cleanUpPlayerData();
    EXPECT_FALSE(node(notices + "friend").GetActive());
}

TEST_F(MainScreen, TheOtherPlayersHeadFollowsTheHealthAndGoesOutOfRange) {
    const std::string head = hud + "OtherPlayer(Clone)";
    play(humanAt(8, 100, 0));
    MainUI::instance().showOtherHead({.id = 8, .name = "<b>乙", .lv = 9, .sex = 2, .job = 2, .maxHp = 5});
    // The name's tag is shown as plain characters and not taken as markup. Health starts full, as
    // only the maximum was given.
    EXPECT_THAT(texts(head), testing::UnorderedElementsAre("9", "<b>乙", "5/5"));
    play(aoi::Attr{8, {{aoi::AttrChangeEnum::hp, 3}}});
    wait(0.6);
    EXPECT_THAT(text(head + "/hp"), testing::StartsWith("3/"));

    play(aoi::State{8, aoi::StateBlock::at(1000, 0)});
    wait(0.8);
    EXPECT_FALSE(shown(head));
    // The head is hidden, yet the player's id is still remembered.
    EXPECT_TRUE(MainUI::instance().isOldPlayerHead(8));
}

} // namespace
} // namespace jade
