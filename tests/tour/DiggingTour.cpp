#include "tour/Tour.h"

namespace jade {
namespace {

const std::string digging = "uiLayer/Precious(Clone)";

/// A player digs once for free and then ten times, and watches the wins fly to the warehouse tab.
TEST_F(Tour, TreasureDigging) {
    console("gold 5000");
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/up/treasureHunt");
    settle();
    click(digging + "/page_precious/Seek1");
    settle();
    wait(0.2);
    click(digging + "/page_precious/Seek3");
    settle();
    wait(5);
    click(digging + "/Close");
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/up/treasureHunt");
    settle();
    EXPECT_EQ(texts(digging + "/page_precious/MyRecord/Content").size(), 22U);
    visit("treasure-digging", digging);
}

/// Two VIP players share one red-packet pool with the regulars: one donates enough for a rank, the other
/// takes its first snatch and then one from the pool, and the first, opening the windows again, sees her
/// snatches beside his gift and his rank; then he snatches too, and looks at a glory title while he waits for
/// his next snatch.
TEST_F(Tour, RedPackets) {
    const std::string pool = "uiLayer/RedWar(Clone)", glory = "uiLayer/Glory(Clone)";
    const std::string button = "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/redEnvelope";
    HeadlessClient& other = meet("柳如烟", 2, 2);
    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &other}) console(*each, "vip 1");
    console("gold 25000");
    click(button);
    settle();
    const std::string left = text(pool + "/GlodNum");
    type(glory + "/InputBox", "20000");
    click(glory + "/Redenvelope");
    settle();
    EXPECT_EQ(std::stoll(text(pool + "/GlodNum")), std::stoll(left) + 20000);
    EXPECT_EQ(text(glory + "/txtRank"), "您的排行：5") << "behind the regulars of ranks 1 to 4";
    EXPECT_THAT(texts(glory + "/Crunchies/Viewport/Content"), Not(Contains(HasSubstr("虚位以待"))))
        << "a ladder with a holder on every rank";

    other.click(button);
    settle();
    EXPECT_EQ(other.text(pool + "/GlodNum"), text(pool + "/GlodNum"));
    other.click(pool + "/Grab");
    settle();
    EXPECT_TRUE(other.shown(pool + "/showNotice"));
    other.wait(4);
    other.click(pool + "/Grab");
    settle();
    other.wait(3.5); // The records are redrawn once the notice has rolled, shown and closed.
    EXPECT_THAT(other.texts(pool + "/Record/Viewport/Content"), Contains(HasSubstr("柳如烟")));
    EXPECT_EQ(other.text(glory + "/txtRank"), "您的排行：未上榜") << "she has given nothing";

    // The pictures are the donor's, whose gift and rank the header gives.
    click(pool + "/Close");
    click(button);
    settle();
    EXPECT_THAT(texts(pool + "/Record/Viewport/Content"), Contains(HasSubstr("柳如烟")));
    EXPECT_EQ(text(pool + "/GlodNum"), other.text(pool + "/GlodNum"));
    EXPECT_EQ(text(glory + "/txtHasGiven"), "您已发红包：20000元宝");
    visit("red-packets", pool);

    for (const int snatch : {1, 2}) {
        click(pool + "/Grab");
        settle();
        wait(snatch == 1 ? 4 : 3.5);
    }
    EXPECT_NE(text(pool + "/CountDown"), "倒计时：00:00:00") << "the wait for the next snatch";
    visit("glory", glory);
    click(glory + "/Crunchies/Viewport/Content/#1/Details");
    visit("glory-title", "topLayer/CommonTipsBox(Clone)");
}

/// A player of level 60 refines experience twice.
TEST_F(Tour, ExperienceRefining) {
    console("lv 60");
    console("gold 5000");
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/expRefining");
    settle();
    click("uiLayer/Refine(Clone)/expRefine");
    settle();
    visit("experience-refining", "uiLayer/Refine(Clone)");
}

/// The reward hall's four pages, each used once.
TEST_F(Tour, RewardHall) {
    openAllFeatures();
    const std::string hall = "uiLayer/RewardHall(Clone)";
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/up/rewardHall");
    settle();
    click(hall + "/Page/Signing(Clone)/ScrollView/Viewport/Grid/#1/Get");
    settle();
    visit("sign-in", hall);
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle2");
    settle();
    visit("online-rewards", hall);
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle3");
    settle();
    frame(40);
    visit("login-days", hall);
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle4");
    type(hall + "/Page/KeyExchange(Clone)/InputBox", "JADEGATE2026");
    click(hall + "/Page/KeyExchange(Clone)/Exchange");
    settle();
    visit("gift-code", hall);
}

} // namespace
} // namespace jade
