/*
 * The day of the first siege is followed through the castle window, the application dialog and the
 * activity bar, with the practice server answering. A console command moves the server's day, and
 * the tests stand on both sides of the boundary: refused before day 4, let in on it.
 */
#include "module/shobak/ShobakPanel.h"
#include "support/OnPracticeServer.h"
#include "utils/LocalTime.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using SiegeServer = OnPracticeServer;

const std::string siege = "uiLayer/ShobakPanel(Clone)";

/// The server day of the first siege, as the new server's events promise it: "开服后第四天首次攻沙".
constexpr int firstSiegeDay = 4;

TEST_F(SiegeServer, TheFirstSiegeIsOnTheFourthDayAndAnApplicationIsForTheDaysSiege) {
    const LocalTime today = LocalTime::now();
    ShobakPanel::instance().show();
    settle();
    LocalTime first = today.startOfDay();
    // Today is day 1, so day 4 is three days on. The sum may pass the end of the month, as in 30 +
    // 3 = 33; the way through toUnix() and of() makes a real date of it.
    first.day += firstSiegeDay - 1;
    EXPECT_EQ(text(siege + "/Body/openingTime"), LocalTime::of(first.toUnix()).format("%m月%d日20:00-21:00"));
    Msg::sbkQueryApply();
    settle();
    EXPECT_FALSE(shown("uiLayer/applyView(Clone)"));
    EXPECT_THAT(toasts(), Contains("开服第4天开启攻城申请"));

    console(fmt::format("day {}", firstSiegeDay));
    Msg::sbkQueryApply();
    settle();
    const std::string day = text("uiLayer/applyView(Clone)/applyDate/date"); // As "2026-01-01".
    // The month is cut out at 5 and the day at 8, and substr() throws when it starts beyond the
    // end, so the length is settled first.
    ASSERT_EQ(day.size(), 10U);
    ShobakPanel::instance().show();
    settle();
    EXPECT_EQ(text(siege + "/Body/openingTime"),
              fmt::format("{}月{}日20:00-21:00", day.substr(5, 2), day.substr(8, 2)));
}

TEST_F(SiegeServer, TheActivityBarsCastleButtonOpensOnTheDayOfTheFirstSiege) {
    const std::string button = "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/emperorWar";
    console("lv 60");
    settle();
    ASSERT_TRUE(shown(button));
    click(button);
    settle();
    EXPECT_FALSE(shown(siege));
    EXPECT_THAT(toasts(), Contains("开服第4天开启"));
    // Day 3 is the last one that refuses.
    console(fmt::format("day {}", firstSiegeDay - 1));
    settle();
    click(button);
    settle();
    EXPECT_FALSE(shown(siege));
    console(fmt::format("day {}", firstSiegeDay));
    settle();
    click(button);
    settle();
    EXPECT_TRUE(shown(siege));
}

} // namespace
} // namespace jade
