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

/// A VIP player donates to the red-packet pool and snatches from it, then looks at a glory title.
TEST_F(Tour, RedPackets) {
    console("vip 1");
    console("gold 5000");
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/redEnvelope");
    settle();
    type("uiLayer/Glory(Clone)/InputBox", "1000");
    click("uiLayer/Glory(Clone)/Redenvelope");
    settle();
    click("uiLayer/RedWar(Clone)/Grab");
    settle();
    wait(4);
    visit("red-packets", "uiLayer/RedWar(Clone)");
    visit("glory", "uiLayer/Glory(Clone)");
    click("uiLayer/Glory(Clone)/Crunchies/Viewport/Content/#1/Details");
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
