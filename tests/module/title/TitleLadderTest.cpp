/*
 * Feeds the exploit title ladder with server messages and reads back the current title, the
 * progress bar and the next title. Title info both draws the ladder and opens it, whereas a
 * message with points alone only updates what is known. The client computes the fill from points
 * and need, and leaves each change of title to the server.
 */
#include "component/Widgets.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string ladder = "uiLayer/TitlePanel(Clone)";

/// The exploit title ladder, as the server's title messages draw it.
class TitleLadder : public InWorld {
protected:
    void info(std::string titleId, std::int64_t exploit) {
        receive(server::titleTitleInfo{.titleId = std::move(titleId), .exploit = exploit, .showFlag = 1});
    }
    std::string at(std::string_view path) { return text(ladder + "/" + std::string(path)); }
    bool isShown(std::string_view path) { return shown(ladder + "/" + std::string(path)); }
    double fill() { return node(ladder + "/progressBar/Fill").get<Image>().fillAmount(); }
};

TEST_F(TitleLadder, ThePointsAloneBuildItHiddenAndDrawNothingUntilATitleIsKnown) {
    // Points arriving first create the panel but leave it hidden and blank, since without a title
    // there is no need to measure them against.
    receive(server::titleUpdateExploit{.num = 1200});
    ASSERT_TRUE(find(ladder));
    EXPECT_FALSE(shown(ladder));
    EXPECT_EQ(at("txtNowName"), "");
    EXPECT_EQ(at("progressBar/txtProgress"), "");

    // title_0 is a real row with an empty name and zero attributes, unlike an unknown id, which is
    // drawn as not obtained. Its need is 3000, so 1500 points fill half the bar.
    info("title_0", 1500);
    EXPECT_TRUE(shown(ladder));
    EXPECT_EQ(at("txtNowName"), "");
    EXPECT_EQ(node(ladder + "/txtNowName").get<Text>().getColor(), Color::rgb(0xc9b883));
    EXPECT_EQ(at("txtNowAttr"),
              "物理攻击：  <color=#ff0000>0-0</color>\n魔法攻击：  <color=#ff0000>0-0</color>\n"
              "道术攻击：  <color=#ff0000>0-0</color>\n物理防御：  <color=#ff0000>0-0</color>\n"
              "魔法防御：  <color=#ff0000>0-0</color>\n");
    EXPECT_EQ(at("progressBar/txtProgress"), "1500/3000");
    EXPECT_DOUBLE_EQ(fill(), 0.5);
    EXPECT_EQ(at("txtNextName"), "<color=#01f439>★一阶池天★</color>");
    EXPECT_THAT(at("txtNextAttr"), testing::StartsWith("物理攻击：  <color=#ff0000>11-33</color>\n"));
}

TEST_F(TitleLadder, AnIdTheLadderLacksIsNoTitleHeldWithTheFirstTitleNext) {
    for (const char* id : {"", "title_99"}) {
        info(id, 600);
        EXPECT_EQ(at("txtNowName"), "未获得") << id;
        EXPECT_EQ(node(ladder + "/txtNowName").get<Text>().getColor(), Color::rgb(0xff0000));
        EXPECT_EQ(at("txtNowAttr"), "");
        EXPECT_EQ(at("progressBar/txtProgress"), "600/3000");
        EXPECT_EQ(at("txtNextName"), "<color=#01f439>★一阶池天★</color>");
    }
    // Two ids went through the loop but one error is expected: only title_99 is reported.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("title_99")));
}

TEST_F(TitleLadder, PointsBeyondTheNeedFillTheBarAndTheTableIsShownAsItStands) {
    // 7500000 / 7120000 is about 1.05. The bar is held at 1, while the text keeps the true
    // numbers.
    info("title_9", 7'500'000);
    EXPECT_EQ(at("progressBar/txtProgress"), "7500000/7120000");
    EXPECT_DOUBLE_EQ(fill(), 1);
    EXPECT_EQ(at("txtNextName"), "<color=#ff1803>★十阶至尊★</color>");
    // title_10 needs less than title_9 did, 4720000 against 7120000. The client shows the table's
    // figure and does not assume that needs grow.
    info("title_10", 7'500'000);
    EXPECT_EQ(at("progressBar/txtProgress"), "7500000/4720000");
}

TEST_F(TitleLadder, AtTheTopTheNextTitleGivesWayToTheMark) {
    // There is no next need at the top, so the 99 points are not shown and the bar is simply full.
    info("title_20", 99);
    EXPECT_EQ(at("progressBar/txtProgress"), "已满级");
    EXPECT_DOUBLE_EQ(fill(), 1);
    EXPECT_FALSE(isShown("txtNextName"));
    EXPECT_FALSE(isShown("txtNextAttr"));
    EXPECT_TRUE(isShown("imgMax"));
    // Stepping back one title proves that the mark and the next title are switched both ways, not
    // just hidden once.
    info("title_19", 99);
    EXPECT_TRUE(isShown("txtNextName"));
    EXPECT_FALSE(isShown("imgMax"));
}

TEST_F(TitleLadder, TheButtonAsksEveryTimeAndOnlyTheServerChangesTheTitle) {
    // 10 points are far below the need of 210000, yet both clicks send a request: the client does
    // not judge whether the upgrade is affordable.
    info("title_1", 10);
    click(ladder + "/btnUpgrade");
    click(ladder + "/btnUpgrade");
    EXPECT_THAT(sent(), ElementsAre(request::titleUpgradeTitle{}, request::titleUpgradeTitle{}));
    EXPECT_EQ(at("txtNowName"), "<color=#01f439>★一阶池天★</color>");

    click(ladder + "/Close");
    receive(server::titleUpdateExploit{.num = 250'000});
    EXPECT_FALSE(shown(ladder)) << "the points alone do not open it";
    receive(server::titleSetShow{.showFlag = 0});
    // The points and the show flag received while the ladder was closed must not disturb the next
    // title info, which draws its own 250000 against the need of title_1.
    info("title_1", 250'000);
    EXPECT_EQ(at("progressBar/txtProgress"), "250000/210000");
}

} // namespace
} // namespace jade
