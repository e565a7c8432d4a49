/*
 * Checks the notice of a newly born boss: its text, how long it stays up, and what its travel
 * button sends. Both tests feed bossforeshowBossBorn messages into a running world, draw a frame
 * and read the node tree. The second also changes map before it clicks.
 */
#include "engine/nodes/Node.h"
#include "support/InWorld.h"

namespace jade {
namespace {

using testing::ElementsAre;

const std::string notice =
    "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/fightingBoss/BattleBossUpdate(Clone)";

using BossBornNotice = InWorld;

TEST_F(BossBornNotice, HangsUnderTheFightingBossButtonUntilTenSecondsAfterTheLatestBoss) {
    receive(server::bossforeshowBossBorn{"monster_10001", 23});
    frame();
    wait(5);
    receive(server::bossforeshowBossBorn{"monster_10002", 13});
    frame();
    EXPECT_EQ(
        text(notice + "/BossUpdateBg/bossInfo"),
        "<color=#FBFF00FF>青竹林三层</color><color=#9DFF00FF>白骨将军</color><color=#AA9B7FFF>已刷新!</color>");
    // The second boss restarts the ten seconds: 9 s after it, which is 14 s after the first, the
    // notice still shows, and at 10.5 s it is gone.
    wait(9);
    EXPECT_TRUE(node(notice).GetActive());
    wait(1.5);
    EXPECT_FALSE(node(notice).GetActive());
}

TEST_F(BossBornNotice, GoesThroughTheMapsNpcAndOutlivesTheClosingOfAllWindows) {
    openAllFeatures();
    receive(server::bossforeshowBossBorn{"monster_10017", 221});
    frame();
    sent();
    enterMap(2);
    ASSERT_TRUE(node(notice).GetActive());
    click(node(notice + "/BossUpdateBg/moveBoss"));
    EXPECT_FALSE(node(notice).GetActive());
    std::vector<wire::Message> asked = sent();
    // The map change can add scene requests of its own, so they are dropped before the exact
    // comparison.
    std::erase_if(asked, [](const wire::Message& each) { return each.name().starts_with("scene"); });
    EXPECT_THAT(asked, ElementsAre(request::bossforeshowGotoNpc{"npc_48", 2}));
}

} // namespace
} // namespace jade
