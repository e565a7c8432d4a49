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

} // namespace
} // namespace jade
