/*
 * Feeds server messages to the refining popup and checks the texts, toasts and requests that come
 * out of it. The fixture's open sends the message that brings the popup up, and later messages
 * carry just a new count. One test calls the level prediction directly with sums built from the
 * level table, while the first compares the popup's own level text with that same function.
 */
#include "module/refine/Refine.h"
#include "manager/EventManager.h"
#include "module/mainUI/MainUIEvents.h"
#include "store/LevelTables.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string refine = "uiLayer/Refine(Clone)";

class ExperienceRefining : public InWorld {
protected:
    void open(std::int64_t remainSec, int times) {
        receive(server::exprefineRefineInfo{.remainSec = remainSec, .times = times});
        ASSERT_TRUE(shown(refine));
    }
};

// The popup shows what is left and what comes next: with 3 refines done it reads 5 - 3 = 2. The
// countdown starts one second short, so 7200 seconds read as 1:59:59. The price turns from green
// to red once the gold is below it: 3888 against 3888 is enough, 3888 against 4888 is not.
TEST_F(ExperienceRefining, TheNextRefineShowsItsExperienceLevelAndPrice) {
    reachLevel(60);
    receive(server::roleGold{3888});
    open(7200, 3);
    EXPECT_EQ(text(refine + "/times"), "2");
    EXPECT_EQ(text(refine + "/txtExpNum"), "400000000");
    EXPECT_EQ(text(refine + "/txtGoleNum"), "<color=#00FF00FF>3888</color>") << "gold equal to the price";
    EXPECT_EQ(text(refine + "/txtCountdown"), "活动倒计时：0天1小时59分钟59秒");
    EXPECT_EQ(text(refine + "/Level"), std::to_string(Refine::predictedLevel(60, 0, 400000000)));

    receive(server::exprefineRefineExp{.times = 4});
    EXPECT_EQ(text(refine + "/times"), "1");
    EXPECT_EQ(text(refine + "/txtGoleNum"), "<color=#FF0000FF>4888</color>");
    click(refine + "/expRefine");
    EXPECT_THAT(sent(), ElementsAre(request::exprefineRefineExp{}));

    // After the fifth refine there is no sixth row to show, so the amount keeps its last value.
    // The click must then end in a toast and send no request.
    receive(server::exprefineRefineExp{.times = 5});
    EXPECT_EQ(text(refine + "/times"), "0");
    EXPECT_EQ(text(refine + "/txtExpNum"), "500000000") << "the fifth row stays";
    click(refine + "/expRefine");
    EXPECT_EQ(toasts().back(), "今日已炼制五次！");
    EXPECT_THAT(sent(), IsEmpty());

    // A count that has no row is logged and changes nothing.
    receive(server::exprefineRefineExp{.times = 9});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("refine 9")));
    EXPECT_EQ(text(refine + "/times"), "0");
}

TEST_F(ExperienceRefining, ThePredictedLevelWalksTheLevelsNeeds) {
    const std::int64_t need60 = excel::RoleExp.at(60)->exp, need61 = excel::RoleExp.at(61)->exp;
    // The pairs sit on both sides of a step: one point short of the need stays at 60, the exact
    // need gives 61. In the third case 1 + (need60 + need61 - 1) equals both needs together, so
    // experience already held counts and the level is 62. An expected 0 is a marker: that row is
    // checked against a bound.
    const std::tuple<std::int64_t, std::int64_t, int> cases[] = {{0, need60 - 1, 60},
                                                                 {0, need60, 61},
                                                                 {1, need60 + need61 - 1, 62},
                                                                 {0, 4'000'000'000'000'000'000, 0}};
    for (const auto& [exp, gain, expected] : cases) {
        const int level = Refine::predictedLevel(60, exp, gain);
        if (expected == 0) {
            EXPECT_GT(level, 100) << "sums past 32 bits still reach the last level";
        } else {
            EXPECT_EQ(level, expected) << exp << " " << gain;
        }
    }
}

TEST_F(ExperienceRefining, AtTheCapOrAtTheEndOfTheEventTheButtonGoes) {
    reachLevel(100);
    const auto states = std::make_shared<std::vector<int>>();
    // The listener must be in place before open, because both events are sent while the popup is
    // being shown. It holds its own share of the list, so a call after the test body has ended
    // would still write to live memory.
    EventManager::AddListener(events::serverControlBtn, [states](const std::string& name, int state) {
        if (name == "expRefining") states->push_back(state);
    });
    open(1, 0);
    EXPECT_EQ(text(refine + "/txtCountdown"), "活动倒计时：0天0小时0分钟0秒");
    EXPECT_EQ(*states, (std::vector<int>{0, 0})) << "once for the time, once for the level";
    EXPECT_EQ(text(refine + "/Level"), "100");
    EXPECT_EQ(text(refine + "/txtGoleNum"), "0");
    click(refine + "/expRefine");
    EXPECT_EQ(toasts().back(), "100级后不可再炼制！");
    EXPECT_THAT(sent(), IsEmpty());
}

} // namespace
} // namespace jade
