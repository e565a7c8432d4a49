#include "Global.h"

#include "component/Grid.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Text.h"
#include "module/misc/MsgPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"
#include "support/OnPracticeServer.h"
#include "support/UpdateServer.h"

namespace jade {
namespace {

const std::string overlay = "topLayer/ReconnectionPanel(Clone)";

using StartUp = ClientTest;

TEST_F(StartUp, EndsAtTheLoginWindowAndSendsNothing) {
    start();
    EXPECT_TRUE(shown(paths::login) && !shown("Loading"));
    EXPECT_EQ(node("Loading/Bg/Text").get<Text>().text(), "加载游戏UI资源:100/100");
    EXPECT_GE(PoolManager::count(TYPE_GRID), 5u);
    EXPECT_FALSE(Http::instance().busy());
    EXPECT_EQ(transport().attempts(), 0);
}

TEST_F(StartUp, ReportsTheInstallWhenThereIsAnAddress) {
    UpdateServer statistics;
    set("STATISTICS_ADDRESS=" + statistics.address());
    start();
    ASSERT_TRUE(waitUntil([] { return !Http::instance().busy(); }, 600));
    const UpdateServer::Request report = statistics.takeRequests().at(0);
    EXPECT_EQ(report.path, "api/activate/index");
    EXPECT_EQ(report.body, "phoneid=" + Device::deviceId() + "&platname=local");
}

class LostConnection : public InWorld {
protected:
    LostConnection() { newcomer.role.name = "甲"; }
};

TEST_F(LostConnection, InTheWorldItTriesUntilTheSameRoleIsBack) {
    MsgPanel::instance().showVeiw("?");
    transport().reachable = false;
    drop();
    wait(3.5);
    EXPECT_FALSE(MsgPanel::ifShown());
    EXPECT_TRUE(shown(overlay + "/node/cancel")) << "the attempts must not restart the overlay";
    EXPECT_GT(transport().attempts(), 3);

    sent();
    transport().reachable = true;
    frame(2);
    EXPECT_FALSE(shown(overlay));
    EXPECT_THAT(sent(), Contains(request::pfLogin{"player", "甲"}));
    newcomer.role.lv = 60;
    receive(newcomer.role);
    enterMap(1);
    EXPECT_THAT(sent(),
                testing::AllOf(Contains(request::taskList{}), Not(Contains(request::offlineQuery{}))));
}

TEST_F(LostConnection, TheServerCanAskForAReconnect) {
    receive(server::pfDisconnect{});
    EXPECT_TRUE(shown(overlay));
    frame();
    EXPECT_THAT(sent(), Contains(request::pfLogin{"player", "甲"}));
}

TEST_F(LostConnection, GivingUpLeadsToTheLoginAndTheNextRoleInheritsNothing) {
    receive(server::bagList{.bagEnum = 2, .list = {{.grid = "g", .id = "item_Back", .index = 1, .cnt = 1}}});
    receive(newcomer.role); // The loading screen is up.
    transport().reachable = false;
    drop();
    wait(3.5);
    click(overlay + "/node/cancel");
    const int attempts = transport().attempts();
    wait(1);
    EXPECT_EQ(transport().attempts(), attempts);

    transport().reachable = true;
    registerAccount(*this, {.account = "another"});
    drop();
    EXPECT_FALSE(shown(overlay)) << "the role that was given up must not come back";
    click("msgPanel(Clone)/cancel");

    newcomer.role.id = "6955f140000000000000000b";
    enterWorld(*this, newcomer);
    EXPECT_FALSE(BagManager::getWarehouseDb());
}

TEST_F(StartUp, ALossAtTheServerListAsksAndOneAtTheRolesLeadsToTheLogin) {
    start();
    registerAccount(*this, {.watchesGate = false});
    const std::vector<wire::Message> registration = sent();
    drop();
    EXPECT_THAT(texts("msgPanel(Clone)"), testing::IsSupersetOf({"登录失败,是否再次连接?", "连接"}));
    click("msgPanel(Clone)/confirm");
    frame();
    EXPECT_EQ(sent(), registration);

    receive(server::pfReg{.user = "player", .list = {{"甲", 1, 1, 1}}});
    receive(server::pfDisconnect{});
    frame();
    EXPECT_THAT(sent(), IsEmpty());
    receive(server::pfDisconnect{});
    drop();
    EXPECT_FALSE(shown(overlay)) << "it would cover the next role's world";
    click(paths::login + "/loginBox/btnLogin");
}

using LostConnectionOfANewRole = OnPracticeServer;

TEST_F(LostConnectionOfANewRole, ItResumesInPlaceAsAPickedOneWould) {
    console("lv 30");
    drop();
    EXPECT_FALSE(shown(paths::login));
    settle();
    EXPECT_FALSE(shown(overlay));
    EXPECT_FALSE(shown(paths::login));
    EXPECT_EQ(Global::instance().playerName, "甲");
    EXPECT_EQ(PlayerManager::player().level, 30);
}

} // namespace
} // namespace jade
