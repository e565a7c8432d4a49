/*
 * Runs the client against the practice server from two sides. The first test puts two clients on
 * one server, has each change its own role or the shared day, and reads both back through the
 * stores. The second goes over a TCP socket, through a return to role selection, a logout, a
 * second role and a killed and restarted server, and checks after each step that the role's data
 * is the right one.
 */
#include "engine/core/Log.h"
#include "harness/LoopbackServer.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

TEST_F(OnPracticeServer, EachPlayerHasARoleOfTheirOwnAndAllShareTheDay) {
    HeadlessClient& other = addPlayer("乙", JOB_TAOIST, SEX_WOMAN);
    console(other, "lv 60");
    console("day 5");
    context();
    EXPECT_EQ(PlayerManager::player().level, 1);
    // PlayerManager's static reads follow the context made current last, so each client's
    // context() must come before the checks on it.
    other.context();
    const PlayerRecord& player = PlayerManager::player();
    EXPECT_EQ(std::tuple(player.name, player.job, player.level), std::tuple("乙", JOB_TAOIST, 60));
    EXPECT_GT(player.roleAttr.value().daogongMax, 0);
    EXPECT_EQ(PlayerManager::getServerDay(), 5);
}

/// The client on a real socket, and a server behind a real port that takes its turn before each frame.
class OverTcp : public ClientTest {
protected:
    void SetUp() override { start(); }

    LoopbackServer server{*this, context().emplace<Transport, TcpTransport>()};
};

TEST_F(OverTcp, TwoRolesALogoutAndAServerThatIsKilled) {
    const auto becomes = [&](const std::string& path, bool isShown = true) {
        return waitUntil([&] { return shown(path) == isShown; });
    };
    const auto scrolls = [] { return BagManager::getPropExistTotal("item_Back"); };
    const auto enterWith = [&](int slot) {
        ASSERT_TRUE(becomes(paths::roleSelection));
        click(fmt::format("{}/jobToggleGuoup/Toggle{}", paths::roleSelection, slot));
        click(paths::roleSelection + "/btnEnterGame");
        awaitScene(*this);
        wait(0.5);
    };

    enterWorld(*this, {.role = {.name = "甲", .sex = 1, .job = 1}});
    wait(0.5);
    const std::int64_t atFirst = scrolls();
    for (const char* line : {"lv 30", "item item_Back 5"}) Msg::chatChannel(1, "a", line, "");
    ASSERT_TRUE(waitUntil([&] { return scrolls() == atFirst + 5; }));

    SdkManager::returnSelRole();
    enterWith(1);
    EXPECT_EQ(std::pair(PlayerManager::player().level, scrolls()), std::pair(30, atFirst + 5));

    SdkManager::loginOut();
    enterWorld(*this, {.role = {.name = "乙", .sex = 2, .job = 2}});
    SdkManager::returnSelRole();
    enterWith(2);
    // The second role has its own bag and level: 1 and atFirst here, where the first role had 30
    // and atFirst + 5.
    EXPECT_EQ(std::pair(PlayerManager::player().level, scrolls()), std::pair(1, atFirst));

    const std::string overlay = "topLayer/ReconnectionPanel(Clone)";
    server.kill();
    ASSERT_TRUE(becomes(overlay + "/node"));
    server.start();
    ASSERT_TRUE(becomes(overlay, false));
    wait(0.5);
    awaitScene(*this);
    // The gold arrives only if requests and answers pass again after the restart, and the name
    // shows that the same role is in play.
    Msg::chatChannel(1, "a", "gold 8", "");
    EXPECT_TRUE(waitUntil([] { return PlayerManager::player().gold == 8; }));
    EXPECT_EQ(PlayerManager::player().name, "乙");
}

} // namespace
} // namespace jade
