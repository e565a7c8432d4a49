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

} // namespace
} // namespace jade
