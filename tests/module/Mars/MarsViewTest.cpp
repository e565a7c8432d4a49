/*
 * Plays the war-god window against hand-made server replies and reads back its texts, images,
 * greyed tabs and outgoing requests. `open` shows the window and takes the query this sends,
 * `reply` feeds in the charges, the seconds left and one state for each war god. Reading `sent()`
 * or `errors()` empties what was recorded, so each check covers only what happened since the
 * previous one. The states used are 0 for not owned, 1 for owned and 2 for the one now summoned.
 */
#include "module/Mars/MarsView.h"
#include "component/Widgets.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string mars = "uiLayer/MarsView(Clone)";

/// The war-god window, as the HUD opens it, with the test answering its queries.
class WarGods : public InWorld {
protected:
    void open() {
        MarsView::instance().show();
        // The query is looked for after a frame has passed, and reading it here leaves the record
        // empty for the test that follows.
        frame();
        EXPECT_THAT(sent(), ElementsAre(request::zhanshenQuery{}));
    }
    void reply(std::int64_t charges, std::int64_t seconds, std::vector<int> states) {
        receive(server::zhanshenQuery{.cntLeft = charges, .secLeft = seconds, .state = std::move(states)});
    }
    std::string at(std::string_view path) { return text(mars + "/" + std::string(path)); }
    bool isShown(std::string_view path) { return shown(mars + "/" + std::string(path)); }
    std::string tab(int number) { return fmt::format("{}/scrollView/Grid/marsItem{}", mars, number); }
    // Greyness is read from whether the button can be pressed, not from its picture.
    bool isGreyed(int number) { return !node(tab(number) + "/tabBackground").get<Button>().interactable; }
    Vec2 placeOf(std::string_view path) { return node(mars + "/" + std::string(path)).anchoredPosition(); }
};

TEST_F(WarGods, AReplyGreysTheLockedTabsAndChoosesTheHighestOpenOne) {
    open();
    reply(3, 125, {1, 1, 0, 0, 0});
    EXPECT_EQ(at("sumTime"), "剩余召唤次数：3");
    EXPECT_FALSE(isGreyed(2));
    EXPECT_TRUE(isGreyed(3));
    EXPECT_TRUE(isShown("conditions/3"));
    EXPECT_TRUE(isShown("conditions/4"));
    EXPECT_FALSE(isShown("conditions/1"));
    EXPECT_FALSE(isGreyed(5)) << "the one to buy is never greyed";
    // The highest tab whose state is not 0 wins: {1, 1, 0, 0, 0} gives 2. The fifth can be pressed
    // but is not owned, so it is passed over.
    EXPECT_EQ(MarsView::instance().selected(), 2);
    EXPECT_EQ(at("MarsInfo/ATKshow/ATKnum"), "2500");
    EXPECT_EQ(at("MarsInfo/txtLifeR"), "4000000");
    EXPECT_EQ(at("MarsInfo/txtRevertR"), "4500");
    // No state is 2, so the summoned marker stays hidden.
    EXPECT_FALSE(isShown("chuzhan"));
    EXPECT_EQ(image(mars + "/select"), "UI/Mars/tabMask2");
    EXPECT_TRUE(find(mars + "/MarsInfo/equip1/Grid(Clone)"));
    EXPECT_TRUE(shown(mars + "/RoleModel(Clone)/role"));
    EXPECT_FALSE(shown(mars + "/RoleModel(Clone)/wing"));
}

TEST_F(WarGods, EachFigureStandsWholeBesideTheTips) {
    open();
    reply(3, 0, {1, 1, 1, 1, 1});
    Node& figure = node(mars + "/RoleModel(Clone)");
    Node& tips = node(mars + "/imgTips");
    // Measured once before the loop, while the tips are shown; they are put away for the pictures.
    const Rect tipsBox = pixelBox(tips);
    for (int number = 1; number <= 5; ++number) {
        click(tab(number) + "/tabBackground");
        wait(0.2);
        // What the whole figure draws, the tips put away: what changes when it goes.
        tips.SetActive(false);
        const Bitmap dressed = picture();
        figure.SetActive(false);
        const Bitmap bare = picture();
        figure.SetActive(true);
        tips.SetActive(true);
        // The box starts inside out, so the first differing pixel sets both corners. If no pixel
        // differs it stays that way and counts as empty.
        Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // The far corner takes x + 1 and y + 1 because a pixel has a size: a lone difference at
        // (10, 20) gives the box from (10, 20) to (11, 21).
        for (int y = 0; y < dressed.height; ++y)
            for (int x = 0; x < dressed.width; ++x)
                if (dressed.at(x, y) != bare.at(x, y))
                    drawn = {glm::min(drawn.min, Vec2(x, y)), glm::max(drawn.max, Vec2(x + 1, y + 1))};
        // A figure that draws nothing would pass the overlap check below without proving anything.
        ASSERT_FALSE(drawn.empty()) << number;
        EXPECT_FALSE(drawn.overlaps(tipsBox)) << "war god " << number;
    }
}

TEST_F(WarGods, TheCountdownStartsASecondLaterAndAsksAgainAfterItsLastTick) {
    open();
    reply(3, 3, {1, 0, 0, 0, 0});
    // With 3 seconds left, the first tick comes after one second and shows 00:03; 00:00 follows at
    // the fourth. The extra 0.05 keeps the check clear of the tick itself.
    wait(1.05);
    EXPECT_EQ(at("countDown"), "(<color=#00ff00>00:03</color> 后增加1次)");
    wait(3);
    EXPECT_EQ(at("countDown"), "(<color=#00ff00>00:00</color> 后增加1次)");
    EXPECT_THAT(sent(), ElementsAre(request::zhanshenQuery{}));
    wait(3);
    EXPECT_THAT(sent(), IsEmpty()) << "one query, and the countdown stopped";

    // Zero seconds left means no further charge today: the red line replaces the countdown, and no
    // query follows.
    reply(4, 0, {1, 0, 0, 0, 0});
    EXPECT_EQ(at("countDown"), "(<color=#ff0000>当天已累计增加5次</color>)");
    wait(2);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(WarGods, AnHourOrMoreShowsOnlyTheMinutesWithinIt) {
    open();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped and 02:05 remains.
    reply(0, 3725, {1, 0, 0, 0, 0});
    wait(1.05);
    EXPECT_EQ(at("countDown"), "(<color=#00ff00>02:05</color> 后增加1次)");
}

TEST_F(WarGods, TheMarkerSitsAtTheSummonedOneWhileTheReplyChoosesTheHighest) {
    open();
    reply(3, 0, {1, 1, 1, 1, 0});
    click(tab(2) + "/tabBackground");
    click(mars + "/SummonMars");
    EXPECT_THAT(sent(), ElementsAre(request::zhanshenCall{2}));
    // State 2 in second place puts the marker at tab 2, while the selection jumps to 4, the
    // highest owned. The two must be kept apart.
    reply(2, 60, {1, 2, 1, 1, 0});
    EXPECT_TRUE(isShown("chuzhan"));
    // Tabs stand 104 apart. The selection is at tab 4 and the marker at tab 2, hence two steps,
    // plus the marker's own offset of 24.
    EXPECT_EQ(placeOf("chuzhan").y, placeOf("select").y + 104 * 2 + 24) << "beside the second tab";
    EXPECT_EQ(MarsView::instance().selected(), 4) << "the reply replaces the player's choice";
    EXPECT_EQ(at("SummonMars/txtSummonMars"), "召唤战神");
    click(tab(2) + "/tabBackground");
    EXPECT_EQ(at("SummonMars/txtSummonMars"), "已召唤");
}

TEST_F(WarGods, TheFifthIsBoughtOnlyAfterAYes) {
    open();
    reply(3, 0, {1, 0, 0, 0, 0});
    click(tab(5) + "/tabBackground");
    // The mask's number does not follow the tab's here: tab 5 wears mask 4, while tab 2 wears mask
    // 2.
    EXPECT_EQ(image(mars + "/select"), "UI/Mars/tabMask4");
    click(mars + "/SummonMars");
    // The first press only puts the question; the request leaves with the confirm button.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(text("uiLayer/msgPanel(Clone)/bodyText"), HasSubstr("确定8888元宝购买吗？"));
    click("uiLayer/msgPanel(Clone)/confirm");
    EXPECT_THAT(sent(), ElementsAre(request::zhanshenCall{5}));

    // With state 1 the fifth is owned, so the same press sends the call at once, without a
    // question.
    reply(3, 0, {1, 0, 0, 0, 1});
    click(tab(5) + "/tabBackground");
    click(mars + "/SummonMars");
    EXPECT_THAT(sent(), ElementsAre(request::zhanshenCall{5}));
    reply(2, 0, {1, 0, 0, 0, 2});
    EXPECT_FALSE(isShown("imgTips")) << "hidden while the fifth fights";
}

TEST_F(WarGods, BeforeAnyReplyTheButtonSendsNoWarGod) {
    open();
    click(mars + "/SummonMars");
    EXPECT_THAT(sent(), ElementsAre(request::zhanshenCall{0}));
}

TEST_F(WarGods, AStateListOfAnotherLengthIsTakenAsFarAsItGoes) {
    open();
    // Tabs past the end of the list count as not owned, so tab 3 is greyed.
    reply(1, 0, {1, 1});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("2 states")));
    EXPECT_EQ(MarsView::instance().selected(), 2);
    EXPECT_TRUE(isGreyed(3));
    // Entries six and seven are ignored. Otherwise the last 2 would move both the selection and
    // the marker away from tab 4.
    reply(1, 0, {1, 1, 1, 2, 0, 1, 2});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("7 states")));
    EXPECT_EQ(MarsView::instance().selected(), 4);
    // Selection and marker are both at tab 4, so only the marker's offset of 24 is left.
    EXPECT_EQ(placeOf("chuzhan").y, placeOf("select").y + 24);
}

TEST_F(WarGods, PutAwayWithoutItsCloseButtonItStillAsksWhenTheCountdownEnds) {
    open();
    reply(0, 2, {1, 0, 0, 0, 0});
    // `hide()` leaves the window listening and its countdown running: 2 seconds left end at the
    // third tick, which sends the query.
    MarsView::instance().hide();
    wait(3.05);
    EXPECT_THAT(sent(), ElementsAre(request::zhanshenQuery{}));
    reply(1, 0, {1, 1, 0, 0, 0});
    EXPECT_EQ(text(mars + "/sumTime"), "剩余召唤次数：1") << "the hidden window redraws";

    MarsView::instance().show();
    sent();
    // Unlike `hide()`, the close button ends the listening, so the 5 charges of the next reply
    // never reach the text.
    click(mars + "/Close");
    reply(5, 0, {1, 1, 1, 0, 0});
    EXPECT_EQ(text(mars + "/sumTime"), "剩余召唤次数：1") << "closed by its button, it stops hearing";
}

} // namespace
} // namespace jade
