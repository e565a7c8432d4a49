#include "module/shobak/ShobakPanel.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using SiegeServer = OnPracticeServer;

TEST_F(SiegeServer, TheSiegeWindowNamesTheDayThatAnApplicationIsFor) {
    ShobakPanel::instance().show();
    Msg::sbkQueryApply();
    settle();
    const std::string day = text("uiLayer/applyView(Clone)/applyDate/date"); // As "2026-01-01".
    ASSERT_EQ(day.size(), 10U);
    EXPECT_EQ(text("uiLayer/ShobakPanel(Clone)/Body/openingTime"),
              fmt::format("{}月{}日20:00-21:00", day.substr(5, 2), day.substr(8, 2)));
}

TEST_F(SiegeServer, TheActivityBarsCastleButtonSaysWhenItOpensAndThenOpensTheWindow) {
    const std::string button = "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/emperorWar";
    console("lv 60");
    settle();
    ASSERT_TRUE(shown(button));
    click(button);
    settle();
    EXPECT_FALSE(shown("uiLayer/ShobakPanel(Clone)"));
    EXPECT_THAT(toasts(), Contains("开服第3天开启"));
    console("day 3");
    settle();
    click(button);
    settle();
    EXPECT_TRUE(shown("uiLayer/ShobakPanel(Clone)"));
}

} // namespace
} // namespace jade
