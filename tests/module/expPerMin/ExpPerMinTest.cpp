/*
 * Checks the meter that sums the experience gained in the last minute, shown on hunting maps 360
 * and 362 but not on map 2. Gains arrive as server messages and the clock is moved by hand.
 */
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string meter = "mainUILayer/ExpPerMin(Clone)";

class ExpMeter : public InWorld {
protected:
    ExpMeter() { newcomer.role.lv = 70; }

    void gain(std::int64_t exp) {
        // The old and new levels are equal, so the message reports a gain without a level-up.
        const int level = PlayerManager::player().level;
        receive(server::roleLvExp{.lv = level, .exp = 0, .oldLv = level, .addExp = exp});
    }
    std::string reading() { return text(meter + "/Text"); }
};

TEST_F(ExpMeter, ItSumsTheLastMinuteOnTheHuntingMapsOnly) {
    enterMap(360);
    ASSERT_TRUE(shown(meter));
    EXPECT_EQ(reading(), "0 <color=#F9E4A5FF>经验/分钟</color>");

    const auto reads = [&](std::string_view sum) {
        wait(1.05);
        return reading() == fmt::format("{} <color=#F9E4A5FF>经验/分钟</color>", sum);
    };
    gain(9999);
    EXPECT_TRUE(reads("9999"));
    wait(28.95);
    gain(1);
    EXPECT_TRUE(reads("1万"));
    wait(27.5);
    EXPECT_TRUE(reads("1万")) << "the first gain is less than a minute old";
    wait(1.5);
    EXPECT_TRUE(reads("1")) << "and now more";
    // The 1 gained about 33 seconds earlier still counts: 1 + 29998 = 29999, which shows as 2万.
    gain(29998);
    EXPECT_TRUE(reads("2万")) << "the quotient is rounded down";

    enterMap(2);
    EXPECT_FALSE(shown(meter));
    wait(61);
    gain(50000);
    enterMap(362);
    wait(1.1);
    EXPECT_THAT(reading(), testing::StartsWith("0 ")) << "gains elsewhere are not counted";
}

} // namespace
} // namespace jade
