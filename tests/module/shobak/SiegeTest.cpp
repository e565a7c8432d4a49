/*
 * The castle window, its application dialog and the attackers' bubble are fed hand-made answers
 * and read back, with times reckoned from the test's own clock. The last test leaves the answers
 * to the practice server and plays a siege from application to victory by moving the clock.
 * Opening the window through openSiege() checks and clears the request it sends, so later
 * comparisons see what the test itself caused. Layout counts too: the bubble may not cover the
 * buttons or the statues' names.
 */
#include "component/Widgets.h"
#include "engine/core/Clock.h"
#include "engine/ui/Graphic.h"
#include "module/shobak/ShobakPanel.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

const std::string siege = "uiLayer/ShobakPanel(Clone)";
const std::string dialog = "uiLayer/applyView(Clone)";
const std::string bubble = "topLayer/TipDecPanel(Clone)";

std::string statue(int number) {
    return fmt::format("{}/Body/RoleImage/RoleImage{}", siege, number);
}

// A lord of fixed class and sex, where a weapon of 0 means none. What the figure looks like and
// the ids of the pieces are separate fields, and the look of the wing is text while the other two
// are numbers.
server::sbkQueryLord::ListEntry leader(std::string name, std::int64_t body, std::int64_t weapon,
                                       std::string wing) {
    return {.name = std::move(name),
            .job = 1,
            .sex = 1,
            .bodyId = body,
            .weaponId = weapon,
            .wingId = std::move(wing),
            .bodyConfigId = "equip_1_6_82",
            .weaponConfigId = ""};
}

class Siege : public InWorld {
protected:
    /// Seconds since 1970 at that time of the first day, where the test's clock stands.
    std::int64_t at(int hour, int minute) {
        // The clock starts at noon, so 20:00 is 8 * 3600 = 28800 seconds later, and morning hours
        // fall before the start. The minute may exceed 59: at(0, 1199) adds -43200 + 71940 = 28740
        // seconds, which is 19:59.
        return static_cast<std::int64_t>(clock().startsAt) + (hour - 12) * 3600 + minute * 60;
    }
    void openSiege() {
        ShobakPanel::instance().show();
        frame();
        EXPECT_THAT(sent(), ElementsAre(request::sbkQueryLord{}));
    }
};

TEST_F(Siege, TheLordsStatuesShowWhatEachWears) {
    openSiege();
    // With timeBegin at 0, a word for not applied takes the place of the date, while the hours
    // stay.
    receive(server::sbkQueryLord{.timeBegin = 0, .guildName = ""});
    EXPECT_EQ(text(siege + "/Body/guildName"), "暂无");
    EXPECT_EQ(text(siege + "/Body/openingTime"), "未申请20:00-21:00");
    // With no lords, each statue is hidden and the virtual node of the same number shows in its
    // place.
    for (int number = 1; number <= 3; ++number) {
        EXPECT_FALSE(shown(statue(number)));
        EXPECT_TRUE(shown(fmt::format("{}/Body/RoleImage/virtual{}", siege, number)));
    }

    // Two lords for three places, so the third statue must stay hidden. The time is 20:00 on the
    // day after the clock's first, hence 2 January.
    receive(server::sbkQueryLord{
        .timeBegin = at(20, 0) + 24 * 3600,
        .guildName = "月牙泉",
        .list = {leader("一剑霜寒", 10001, 40004, "30003"), leader("楼兰小妖", 20003, 0, "")}});
    EXPECT_EQ(text(siege + "/Body/openingTime"), "01月02日20:00-21:00");
    EXPECT_EQ(text(statue(1) + "/name"), "一剑霜寒");
    EXPECT_TRUE(shown(statue(1) + "/**/wing"));
    EXPECT_TRUE(shown(statue(2)));
    EXPECT_FALSE(shown(statue(3)));

    // A lord who lacks a part shows none, not the part of whoever stood there before.
    receive(server::sbkQueryLord{.guildName = "月牙泉", .list = {leader("羌笛杨柳", 30015, 0, "")}});
    EXPECT_TRUE(shown(statue(1) + "/**/role"));
    EXPECT_FALSE(shown(statue(1) + "/**/wing"));
    EXPECT_FALSE(shown(statue(1) + "/**/weapon"));

    // This button goes first, because the tips opened by the other one would still be on screen
    // and spoil the check.
    click(statue(1) + "/btn1");
    EXPECT_FALSE(shown("topLayer/ItemTipsPanel(Clone)")) << "no weapon to show";
    click(statue(1) + "/btn2");
    EXPECT_TRUE(shown("topLayer/ItemTipsPanel(Clone)"));
}

TEST_F(Siege, TheRulesToggleAndTheCastleIsReachedByItsName) {
    openSiege();
    click(siege + "/getAward");
    EXPECT_TRUE(shown(siege + "/siegeRules"));
    EXPECT_EQ(image(siege + "/getAward"), "UI/Common/Button1_red_Normal");
    EXPECT_THAT(text(siege + "/siegeRules/basicRules"), HasSubstr("\n"));
    // The rules lie over the whole scene, so that no statue, pedestal or button peeks out beside them; the
    // box's picture leaves a clear margin of two or three units round its frame.
    Rect rules = node(siege + "/siegeRules").worldRect();
    // Taken in by 3 on each side for the clear margin. With the half unit allowed below, a piece
    // has to lie at least 2.5 units inside the box.
    rules = {rules.min + Vec2(3), rules.max - Vec2(3)};
    for (const Graphic* piece : node(siege + "/Body").getComponentsInChildren<Graphic>()) {
        // A hidden piece cannot peek out, so its place does not matter.
        if (!piece->node().isShown()) continue;
        const Rect place = piece->node().worldRect();
        EXPECT_TRUE(place.min.x >= rules.min.x - .5f && place.max.x <= rules.max.x + .5f &&
                    place.min.y >= rules.min.y - .5f && place.max.y <= rules.max.y + .5f)
            << piece->node().path();
    }
    click(siege + "/getAward");
    EXPECT_FALSE(shown(siege + "/siegeRules"));
    EXPECT_EQ(image(siege + "/getAward"), "UI/Common/btn_one_Normal");

    click(siege + "/goShabaks");
    EXPECT_THAT(sent(), ElementsAre(request::roleTran{4, "", ""}));
}

TEST_F(Siege, TheAttackersBubbleTellsTheHourAndNamesEachGuildAsWritten) {
    openSiege();
    // Both edges of the hour are tried: 20:00 already counts as under way and 21:00 as over, so
    // the range includes its start but not its end.
    const std::pair<int, const char*> hours[] = {
        {19 * 60 + 59, "未开启"}, {20 * 60, "进行中"}, {20 * 60 + 59, "进行中"}, {21 * 60, "已结束"}};
    for (const auto& [minute, state] : hours) {
        receive(server::sbkQueryApplyDetail{.timeStampCur = at(0, minute), .list = {}});
        ASSERT_TRUE(shown(bubble));
        EXPECT_THAT(text(bubble + "/Text"), HasSubstr(state)) << minute;
        EXPECT_THAT(text(bubble + "/Text"), HasSubstr("暂无申请公会"));
        // Puts the bubble away, so that the next turn of the loop shows that a new answer opens it
        // again.
        tap({0, 0});
    }
    receive(server::sbkQueryApplyDetail{
        .timeStampCur = at(12, 0), .list = {{.guildNameList = {"玉门镖局", "<color=#FF0000>假</color>"}}}});
    // The second guild's name carries tags of its own. texts() gives what is read on screen, so
    // finding the tags there shows that they were not obeyed. The colour that the client puts
    // round a name appears in the raw string of text() instead, as the next check shows.
    EXPECT_THAT(texts(bubble), Contains(HasSubstr("<color=#FF0000>假</color>")));
    EXPECT_THAT(text(bubble + "/Text"), HasSubstr("\t\t\t       <color=#00FF00FF>玉门镖局</color>\n"));
    EXPECT_EQ(node(bubble).pivot(), Vec2(0, 0));
    const Rect over = pixelBox(node(bubble));
    for (const char* button : {"getAward", "applyAttack", "attkGuild", "goShabaks"})
        EXPECT_FALSE(over.overlaps(pixelBox(node(siege + "/" + button)))) << button << " stays whole";
}

TEST_F(Siege, TheAttackersBubbleLeavesTheStatuesNamesAndButtonsWhole) {
    openSiege();
    receive(
        server::sbkQueryLord{.timeBegin = 0,
                             .guildName = "月牙泉",
                             .list = {leader("一剑霜寒", 10001, 40004, ""), leader("楼兰小妖", 20003, 0, ""),
                                      leader("羌笛杨柳", 30015, 0, "")}});
    // Three lords and three guilds, so that each statue has its name and buttons in place while
    // the bubble has several names to hold.
    receive(server::sbkQueryApplyDetail{.timeStampCur = at(12, 0),
                                        .list = {{.guildNameList = {"玉门镖局", "听雨楼", "烈火堂"}}}});
    ASSERT_TRUE(shown(bubble));
    const Rect over = pixelBox(node(bubble));
    for (int number = 1; number <= 3; ++number)
        for (const char* part : {"name", "btn1", "btn2"})
            EXPECT_FALSE(over.overlaps(pixelBox(node(statue(number) + "/" + part))))
                << "statue " << number << ": " << part;
}

TEST_F(Siege, TheDialogCountsTokensAndClosesItsDoorOnceApplied) {
    openSiege();
    click(siege + "/applyAttack");
    EXPECT_THAT(sent(), ElementsAre(request::sbkQueryApply{}));
    // State 1 is open for application: no label shows and the button can be pressed. States 2 and
    // 3, tried further down, are applied and over.
    receive(server::sbkQueryApply{.timeStampCur = at(12, 0), .list = {{.state = 1}}});
    ASSERT_TRUE(shown(dialog));
    EXPECT_EQ(text(dialog + "/curDate"), "（当前日期：2026-01-01）");
    EXPECT_FALSE(shown(dialog + "/applyDate/state"));
    EXPECT_THAT(texts(dialog), Contains("（拥有0个）"));

    // The bag changes while the dialog is open, and the count must follow from 0 to 1 without the
    // dialog being opened again.
    receive(server::bagUpdate{.bagEnum = 1,
                              .updateList = {{.grid = "g1", .id = "item_gcl", .index = 1, .cnt = 1}}});
    frame();
    EXPECT_EQ(text(dialog + "/holdNum"), "<color=#00FF00FF>（拥有1个）</color>");
    click(dialog + "/apply");
    EXPECT_THAT(sent(), ElementsAre(request::sbkApply{0}));

    // Both states show a label and lock the button, so no second application can be sent from
    // here.
    for (const auto& [state, label] : {std::pair{2, "(已申请)"}, std::pair{3, "(已结束)"}}) {
        receive(server::sbkQueryApply{.timeStampCur = at(12, 0), .list = {{.state = state}}});
        EXPECT_EQ(text(dialog + "/applyDate/state"), label);
        EXPECT_FALSE(node(dialog + "/apply").get<Button>().interactable);
    }
    // The bag goes from 1 to 2 after the closing, and the text has to stay at 1. A dialog that
    // went on listening would be written to behind the scenes; its nodes can still be read here.
    click(dialog + "/Close");
    receive(server::bagUpdate{.bagEnum = 1,
                              .updateList = {{.grid = "g1", .id = "item_gcl", .index = 1, .cnt = 2}}});
    EXPECT_EQ(text(dialog + "/holdNum"), "<color=#00FF00FF>（拥有1个）</color>") << "no longer listening";
}

using SiegeOnServer = OnPracticeServer;

TEST_F(SiegeOnServer, TheBannerTellsWhoOccupiesThePalaceAndWhoHoldsItAtNineTakesTheCastle) {
    const std::string banner = "topLayer/NoticeSystemPanel(Clone)";
    // The server names the player's team after the player, so the expected texts are put together
    // from the name.
    const std::string team = PlayerManager::player().name + "的战队";
    // The order counts: a token in the bag, half an hour to go, and then the day of the first
    // siege, so that the application below is made in time.
    console("item item_gcl 1");
    setClockTo(19, 30);
    console("day 4");
    ShobakPanel::instance().show();
    frame();
    click(siege + "/applyAttack");
    settle();
    click(dialog + "/apply");
    settle();
    EXPECT_EQ(text(dialog + "/applyDate/state"), "(已申请)");
    click(dialog + "/Close");
    click(siege + "/Close");

    // The application must be in by now. The siege opens with nobody in the palace, which the
    // first banner tells.
    setClockTo(20, 0);
    wait(2);
    EXPECT_THAT(texts(banner), ElementsAre("首次攻城战已经打响，皇宫尚无人占领查看战况"));
    // Leaves room between the banners: the checks accept a single text, so an earlier one still on
    // screen would fail them.
    wait(10);
    // Going to this map makes the player's team the occupier. The clock was last set to 20:00, so
    // that is the minute the banner names.
    console("map 5");
    wait(3);
    EXPECT_THAT(texts(banner), ElementsAre(team + "于20:00占领了皇宫查看战况"));

    // Whoever holds the palace when the hour ends wins, so moving the clock is all that is left to
    // do.
    setClockTo(21, 0);
    wait(12);
    EXPECT_THAT(texts(banner), ElementsAre("攻城战结束，" + team + "占领皇宫，成为沙巴克城主"));
    // The window is opened anew to ask the server for the lord, since the banner alone would not
    // prove that the castle changed hands.
    ShobakPanel::instance().show();
    settle();
    EXPECT_EQ(text(siege + "/Body/guildName"), team);
}

} // namespace
} // namespace jade
