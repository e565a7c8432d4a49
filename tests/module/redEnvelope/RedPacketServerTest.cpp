#include "support/OnPracticeServer.h"

namespace jade {
namespace {

using RedPacketServer = OnPracticeServer;

const std::string pool = "uiLayer/RedWar(Clone)";

TEST_F(RedPacketServer, AfterEachGrabThePoolShowsTheNewAmountAndCountOnceTheNoticeHasClosed) {
    console("vip 1");
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/redEnvelope");
    settle();
    std::int64_t amount = std::stoll(text(pool + "/GlodNum"));
    for (int grab = 1; grab <= 2; ++grab) {
        wait(31); // The wait between two grabs.
        click(pool + "/Grab");
        settle();
        ASSERT_TRUE(shown(pool + "/showNotice")) << grab;
        // About a second of rolling, one of showing the amount, and one more after the notice closes.
        wait(3.2);
        EXPECT_FALSE(shown(pool + "/showNotice")) << grab;
        EXPECT_EQ(text(pool + "/GrabTimes"), fmt::format("已抢次数：{}/10", grab));
        const std::int64_t left = std::stoll(text(pool + "/GlodNum"));
        EXPECT_LT(left, amount) << grab;
        amount = left;
    }
}

} // namespace
} // namespace jade
