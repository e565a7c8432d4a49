/*
 * Covers the screens around entering the game: loading, login, server choice, and role choice and
 * creation. These tests start the client themselves and hand it server replies where a screen
 * needs them. The last test differs: it begins with a role already playing, goes back to role
 * selection, enters again and then loses the connection.
 */
#include "engine/net/MemoryTransport.h"
#include "loading/LoadingPanel.h"
#include "store/SdkManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

using namespace paths;

/// The part of the tour that comes before there is a role.
class LoginTour : public ClientTest {
protected:
    void visit(std::string_view name, std::string_view path) { inspect(*this, name, path); }
};

TEST_F(LoginTour, LoadingScreen) {
    start();
    LoadingPanel::show();
    LoadingPanel::update(0.4, 40, 100, "加载游戏UI资源");
    visit("loading", "Loading");
    LoadingPanel::alert("网络连接失败，请检查网络后重试");
    visit("loading-alert", "Loading");
}

TEST_F(LoginTour, ChannelLogin) {
    set("CHANNEL_NAME=beta");
    set("USE_SDK=true");
    set("PUBLISHING_NOTICE=著作权人：玉门工作室  出版单位：龙城数字出版社\\n"
        "批准文号：新出审字[2026]118号  出版物号：ISBN 978-7-900118-26-5  备案号：玉ICP备2026011号");
    // The settings come before start, so that the client comes up with them in place.
    start();
    visit("login-channel", login);
}

TEST_F(LoginTour, Servers) {
    // One panel serves both the announcement and the agreement, so it is closed with onBtn after
    // each of them before the test goes on.
    const std::string textView = serverList + "/protocolView";
    start();
    visit("login", login);
    click(login + "/loginBox/btnLogin");
    visit("announcement", textView);
    click(textView + "/onBtn");
    visit("server", serverList);
    click(serverMenu + "/protocol");
    visit("agreement", textView);
    click(textView + "/onBtn");
    click(serverMenu + "/nowServerContent/switchServer");
    visit("server-list", serverList + "/serverListView");
}

TEST_F(LoginTour, Roles) {
    start();
    registerAccount(*this, {.watchesGate = false});
    receive(server::pfReg{.user = "player", .list = {{"醉卧沙场君莫笑", 1, 1, 120}, {"楼兰月", 2, 2, 35}}});
    visit("role-selection", roleSelection);
    click(roleSelection + "/jobToggleGuoup/Toggle2/delBtn");
    visit("role-deletion", "msgPanel(Clone)");
    // The deletion is only looked at; cancelling keeps the role and clears the box away before the
    // next click.
    click("msgPanel(Clone)/cancel");

    click(roleSelection + "/jobToggleGuoup/addRoleBtn");
    receive(server::pfGetName{"玉门关外客"});
    // The first pair is spelled out because the element type is deduced from it; the bare braces
    // after it could not supply one. Job 1 is shown with sex 2, job 2 with sex 1 and job 3 with
    // sex 2.
    for (const auto& [job, sex] : {std::pair(1, 2), {2, 1}, {3, 2}}) {
        click(fmt::format("{}/jobToggleGuoup/Toggle{}", roleCreation, job));
        click(fmt::format("{}/sexToggleGuoup/sexToggle{}", roleCreation, sex));
        visit(fmt::format("role-creation-{}", job), roleCreation);
    }
}

TEST_F(Tour, Reconnecting) {
    const std::string overlay = "topLayer/ReconnectionPanel(Clone)";
    SdkManager::returnSelRole(); // Only a role that was picked is logged in again.
    ASSERT_TRUE(waitUntil([&] { return shown(roleSelection); }));
    click(roleSelection + "/btnEnterGame");
    awaitScene(*this);
    wait(1);
    // The server is made unreachable before the drop, so that no attempt to reconnect can succeed
    // and take the overlay away before the visit.
    transport().reachable = false;
    drop();
    ASSERT_TRUE(waitUntil([&] { return shown(overlay + "/node"); }));
    visit("reconnecting", overlay);
}

} // namespace
} // namespace jade
