/*
 * Walks the login from the account box through the server list and the opening gate to role
 * selection and creation, with an in-memory transport in place of the network. A test sets its
 * configuration and info.txt before start(), since both are read from there on, then may override
 * the Server table before the list is opened. Clicks and fed pfReg answers move the flow along,
 * and the checks look at the windows, the requests and the host dialled. The last account and
 * server pass from one run to the next through info.txt, and downloaded lists come from a local
 * UpdateServer.
 */
#include "Config.h"
#include "engine/device/Device.h"
#include "engine/io/FileUtils.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "harness/LoginRoad.h"
#include "module/login/LastLogin.h"
#include "module/login/ServerListPanel.h"
#include "store/SdkManager.h"
#include "support/ClientTest.h"
#include "support/UpdateServer.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

using namespace paths;

const std::string currentServer = serverMenu + "/nowServerContent";
const std::string listView = serverList + "/serverListView";
const std::string textView = serverList + "/protocolView";
const std::string slots = roleSelection + "/jobToggleGuoup";

/// Rows of the channel "test", named by their ids.
std::string serverRows(int firstId, int lastId, std::string_view host = "host") {
    // The id ends the host as well as the name, so transport().host() tells which row was entered:
    // id 2 gives s2 at host2. The comma after the last row lets more rows be appended.
    std::string rows;
    for (int id = firstId; id <= lastId; ++id)
        rows += fmt::format("[{0}] = {{name = 's{0}', ip = '{1}{0}', pf = 'test'}},", id, host);
    return rows;
}

class LoginWindows : public ClientTest {
protected:
    // The channel has to equal the pf that serverRows() writes, or the rows would belong to
    // another channel.
    void startWithServers(const std::string& rows) {
        set("CHANNEL_NAME=test");
        start();
        TableStore::applyOverride("Server", TableLiteral::parse(rows));
    }
    // The announcement may open over the list on the first login, so it is closed if it is there.
    void openServerList() {
        click(login + "/loginBox/btnLogin");
        if (shown(textView)) click(textView + "/onBtn");
    }
    // Entries are name, sex, job, level. The registration request is dropped, so a test counts
    // from the role window on, and the answer's "key" is what later role requests must carry.
    void startAtRoles(std::vector<server::RoleListEntry> roles) {
        start();
        registerAccount(*this, {.watchesGate = false});
        sent();
        receive(server::pfReg{.user = "key", .list = std::move(roles)});
    }
};

TEST(LastLogin, IsReadAsDataAndCountsAsAbsentWhenGarbled) {
    // The name runs to the last quote of its line, with inner quotes and backslashes taken
    // literally, and unknown keys are skipped. A number that does not fit loses the server but
    // keeps the user, while a missing quote voids the whole record.
    const std::pair<std::string_view, std::optional<LastLogin>> cases[] = {
        {"user='ann'\n serverId=7", LastLogin{"ann", 7}},
        {"user='it's = \\n'\r\nother=1.5\n", LastLogin{"it's = \\n", {}}},
        {" serverId=7", LastLogin{"", 7}},
        {"user='ann'\nserverId=1e99", LastLogin{"ann", {}}},
        {"user='ann", {}},
        {"user=ann", {}},
        {"remove('x')", {}},
        {"\xff\xfe=1", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LastLogin::parse(text), expected) << text;
}

TEST_F(LoginWindows, AFreshInstallOffersTheTimeAndTheAcceptedLoginIsKept) {
    FileUtils::create("info.txt", "garbled");
    start();
    EXPECT_EQ(text(login + "/loginBox/inputUser"), "1767240000");
    click(login + "/loginBox/btnReset");
    EXPECT_EQ(text(login + "/loginBox/inputUser"), "");

    registerAccount(*this, {.account = "ann"});
    EXPECT_THAT(sent(),
                ElementsAre(request::pfReg{"ann", 100001, "127.0.0.1", Config::instance().DEV_TOKEN}));
    EXPECT_EQ(transport().port(), 16667);
    receive(server::pfReg{.user = "the server's key"});
    // The file keeps the account as typed, not the key that the server answered with.
    EXPECT_EQ(FileUtils::read("info.txt"), "user='ann'\n serverId=100001");
}

TEST_F(LoginWindows, TheLastAccountAndServerAreOfferedAgain) {
    FileUtils::create("info.txt", "user='ann'\n serverId=2");
    startWithServers(serverRows(1, 3) +
                     "[4] = {name = 'good', ip = 'a', pf = 'test', isNew = 2},"
                     "[5] = {name = 'best', ip = 'a', pf = 'test', isNew = 2}," +
                     serverRows(6, 6));
    EXPECT_EQ(text(login + "/loginBox/inputUser"), "ann");
    openServerList();
    EXPECT_EQ(text(currentServer + "/txtNowServer"), "s2");
    click(currentServer + "/switchServer");
    EXPECT_THAT(texts(listView + "/lastContent"), ElementsAre("s2"));
    // Rows 4 and 5 both carry isNew = 2, and the later one is recommended.
    EXPECT_THAT(texts(listView + "/recommendContent"), ElementsAre("best"));

    click(listView + "/Close");
    EXPECT_FALSE(shown(listView)) << "the list can be left without choosing";
    EXPECT_EQ(text(currentServer + "/txtNowServer"), "s2");
    click(currentServer + "/enterGame");
    EXPECT_EQ(transport().host(), "host2");
}

TEST_F(LoginWindows, ThePublishingNoticeIsAddedOnceOnItsChannels) {
    set("CHANNEL_NAME=beta");
    set("USE_SDK=true");
    set("PUBLISHING_NOTICE=一\\n二");
    start();
    EXPECT_FALSE(shown(login + "/loginBox"));
    EXPECT_EQ(text(login + "/publishingNotice"), "一\n二");
    EXPECT_EQ(centerOf(login + "/btnEnterGame"), Vec2(0, -130));
    // The logout callback brings the login window up again. An equal child count shows that no
    // second notice was added.
    const int children = node(login).childCount();
    onExternalInterface(R"({"callback":"loginOutCallBack"})");
    EXPECT_EQ(node(login).childCount(), children);
}

TEST_F(LoginWindows, ServersStandInReversedGroupsOfNine) {
    // Row 321 has no ip and is left out, so 20 servers remain and split into 9, 9 and 2. The
    // newest, s320, is preselected, although the list opens on the oldest group.
    startWithServers(serverRows(301, 320) + "[321] = {name = 'nowhere', pf = 'test'}");
    openServerList();
    EXPECT_EQ(text(currentServer + "/txtNowServer"), "s320");
    click(currentServer + "/switchServer");
    const std::string tabs = listView + "/leftItemCv/Viewport/Content",
                      rows = listView + "/rightItemCv/Content";
    EXPECT_THAT(texts(tabs), ElementsAre("19区 - 20区", "10区 - 18区", "1区 - 9区"));
    EXPECT_THAT(texts(rows),
                ElementsAre("s309", "s308", "s307", "s306", "s305", "s304", "s303", "s302", "s301"));

    click(tabs + "/#1");
    EXPECT_FALSE(node(tabs + "/#3").get<Toggle>().isOn());
    EXPECT_THAT(texts(rows), ElementsAre("s320", "s319"));
    // The nine row nodes are reused: for a group of two, seven are hidden and not removed.
    EXPECT_EQ(node(rows).childCount(), 9);
    click(rows + "/#2");
    click(currentServer + "/enterGame");
    EXPECT_EQ(transport().host(), "host319");
}

TEST_F(LoginWindows, RowsShowTheirStateAndOneUnderMaintenanceIsNotEntered) {
    // Rows stand newest first, so #1 is 303 and #3 is 301. With state 1, isNew = 1 gives the "new"
    // mark and no isNew the "hot" one; state 3 hides the mark even though isNew is 2.
    startWithServers(
        "[301] = {ip = 'a', pf = 'test', state = 1, isNew = 1}, [302] = {ip = 'a', pf = 'test', state = 1},"
        "[303] = {ip = 'a', pf = 'test', state = 3, isNew = 2}");
    openServerList();
    const std::string rows = listView + "/rightItemCv/Content";
    click(currentServer + "/switchServer");
    EXPECT_EQ(image(rows + "/#3/imgIsNew"), "UI/ServerListPanel/imgIsNew");
    EXPECT_EQ(image(rows + "/#2/imgIsNew"), "UI/ServerListPanel/imgIsHot");
    EXPECT_FALSE(shown(rows + "/#1/imgIsNew"));
    click(rows + "/#1");
    EXPECT_EQ(image(currentServer + "/imgNetState"), "UI/ServerListPanel/imgNetState3");
    click(currentServer + "/enterGame");
    EXPECT_EQ(text("msgPanel(Clone)/bodyText"), "服务器正在维护中……");
    click("msgPanel(Clone)/confirm");
    EXPECT_EQ(transport().attempts(), 0);
}

TEST_F(LoginWindows, AChannelWithoutServersCannotEnter) {
    startWithServers("");
    openServerList();
    click(currentServer + "/enterGame");
    EXPECT_EQ(transport().attempts(), 0);
}

TEST_F(LoginWindows, TheAnnouncementOpensByItselfOnceAndIsReplacedByTheDownloadedOne) {
    UpdateServer updates;
    updates.site.publishAnnouncement("local", "今日\\n开服");
    for (const std::string& setting : updates.settings()) set(setting);
    start();
    click(login + "/loginBox/btnLogin");
    EXPECT_TRUE(waitUntil([&] { return text(textView + "/ScrollRc/textDesc") == "今日\n开服"; }, 600));
    EXPECT_THAT(texts(textView), ElementsAre("游戏公告", "今日\n开服", "我知道了"));

    // A second login in the same run must not open the announcement again. The view is then reused
    // for the licence, with its own title and button.
    SdkManager::loginOut();
    click(login + "/loginBox/btnLogin");
    EXPECT_FALSE(shown(textView));
    click(serverMenu + "/protocol");
    EXPECT_EQ(text(textView + "/txtProtocolTitle"), "手游用户使用许可协议");
    EXPECT_EQ(text(textView + "/onBtn"), "确认同意");
}

/// Starts as a desktop, which skips the update, and is a phone by the time that the server list is built.
class DownloadedServers : public LoginWindows {
protected:
    void SetUp() override {
        for (const std::string& setting : updates.settings()) set(setting);
        // The built-in list ends at s312 and the published one at s8, so the preselected name
        // tells which of them is in use.
        startWithServers(serverRows(301, 312));
        set("PLATFORM=Android");
        updates.site.publishServerList(serverRows(7, 8, "new"));
        // The announcement is queued behind the list, so its arrival tells that the list has been dealt with.
        updates.site.publishAnnouncement("test", "done");
    }
    // Goes straight to the server list with an account, without passing the login box.
    void handOver() {
        ServerListPanel::instance().show();
        ServerListPanel::instance().setUserNmae("ann", "token");
    }
    void awaitDownloads() {
        ASSERT_TRUE(waitUntil([&] { return text(textView + "/ScrollRc/textDesc") == "done"; }, 600));
        click(textView + "/onBtn");
    }

    // A member and not a local of SetUp(), because the downloads run during the test body.
    UpdateServer updates;
};

TEST_F(DownloadedServers, ReplaceTheBuiltInOnes) {
    handOver();
    awaitDownloads();
    EXPECT_EQ(text(currentServer + "/txtNowServer"), "s8");
    click(currentServer + "/switchServer");
    // Ids 7 and 8 are labelled 1 and 2: the tabs count places in the list, not ids.
    EXPECT_THAT(texts(listView + "/leftItemCv"), ElementsAre("1区 - 2区"));
}

TEST_F(DownloadedServers, CountOnlyWithTheirSignature) {
    updates.inject("servers.table", UpdateServer::Fault::Altered);
    handOver();
    awaitDownloads();
    EXPECT_EQ(text(currentServer + "/txtNowServer"), "s312");
}

TEST_F(DownloadedServers, CountOnlyWhenTheyParse) {
    // The name is a table where text belongs. One such row discards the download, and the built-in
    // list stays.
    updates.site.publishServerList("[7] = {name = {}, ip = 'a', pf = 'test'}");
    handOver();
    awaitDownloads();
    EXPECT_EQ(text(currentServer + "/txtNowServer"), "s312");
}

TEST_F(DownloadedServers, LeaveTheEnteredServerUntilTheWindowIsShownAgain) {
    handOver();
    // The handler is called directly, so the server is entered before the downloads are awaited.
    node(currentServer + "/enterGame").get<Button>().onClick();
    awaitDownloads();
    receive(server::pfReg{.user = "ann"});
    // 312 is not in the downloaded list, yet it is what gets saved, as the login was made with it.
    // Showing the window again then falls to s8.
    EXPECT_EQ(FileUtils::read("info.txt"), "user='ann'\n serverId=312");
    handOver();
    EXPECT_EQ(text(currentServer + "/txtNowServer"), "s8");
}

TEST_F(LoginWindows, TheGateOpensOnceInARun) {
    start();
    registerAccount(*this);
    receive(server::pfReg{.user = "ann"});
    // The roles replace the server list between 1.9 and 2.1 after the answer, behind the door.
    // Until the door is gone, by 3.1, it blocks clicks, which is why the back button throws.
    wait(1.9);
    EXPECT_TRUE(shown(serverList) && shown("openDoor(Clone)") && !shown(roleCreation));
    wait(0.2);
    EXPECT_TRUE(!shown(serverList) && shown(roleCreation));
    EXPECT_THROW(click(roleCreation + "/btnBack"), Failure);
    wait(1);
    EXPECT_FALSE(find("**/openDoor(Clone)"));

    click(roleCreation + "/btnBack");
    registerAccount(*this);
    receive(server::pfReg{.user = "ann"});
    // No wait this time: the second login reaches the roles at once, without the gate.
    EXPECT_TRUE(shown(roleCreation) && !shown(serverList));
}

TEST_F(LoginWindows, ALogoutBehindTheGateOpensNoRoles) {
    start();
    registerAccount(*this);
    receive(server::pfReg{.user = "ann"});
    SdkManager::loginOut();
    // Longer than the whole gate takes, so a role window still pending from before the logout
    // would have shown up.
    wait(4);
    EXPECT_TRUE(shown(login) && !shown(roleCreation) && !shown("openDoor(Clone)"));
}

TEST_F(LoginWindows, ARoleIsPickedDeletedOrEnteredWith) {
    startAtRoles({{"玉门关外第一人", 1, 1, 120}, {"<b>乙", 2, 2, 5}});
    EXPECT_THAT(texts(slots), ElementsAre("玉门关外第一人", "120级", "<b>乙", "5级", "创建角色"));
    // With two roles the add button takes the place of the free third slot.
    EXPECT_NEAR(node(slots + "/addRoleBtn").getPos().x, node(slots + "/Toggle3").getPos().x - 88, 0.01);
    EXPECT_EQ(image(roleSelection + "/roleImg"), "UI/Role/zs1");

    click(slots + "/Toggle2");
    EXPECT_EQ(image(roleSelection + "/roleImg"), "UI/Role/fs2");
    EXPECT_EQ(image(slots + "/Toggle1/jobImg"), "UI/CreateRole/role_job_name_warior_normal");
    EXPECT_EQ(image(slots + "/Toggle2/jobImg"), "UI/CreateRole/role_job_name_magic_select");
    // Both answers are given, yet one pfDel is expected: cancelling sends nothing. Deleting the
    // first role also leaves the second one selected, as the login request shows.
    for (const char* answer : {"cancel", "confirm"}) {
        click(slots + "/Toggle1/delBtn");
        click(std::string("msgPanel(Clone)/") + answer);
    }
    click(roleSelection + "/btnEnterGame");
    EXPECT_THAT(sent(),
                ElementsAre(request::pfDel{"key", "玉门关外第一人"}, request::pfLogin{"key", "<b>乙"}));

    click(roleSelection + "/btnBack");
    EXPECT_TRUE(shown(currentServer));
    EXPECT_FALSE(SocketManager::instance().isConnected());
}

TEST_F(LoginWindows, ARoleOfNoKnownKindHasNoPicturesAndCanStillEnter) {
    // The first role has an unknown sex (3) and so no portrait, the second an unknown job (0) and
    // so no job picture. The third, sex 1 and job 3, is valid and shows its portrait. Three roles
    // fill the slots, which hides the add button.
    startAtRoles({{"甲", 3, 1, 1}, {"乙", 1, 0, 1}, {"丙", 1, 3, 1}});
    EXPECT_FALSE(shown(roleSelection + "/roleImg") || shown(slots + "/Toggle2/jobImg") ||
                 shown(slots + "/addRoleBtn"));
    click(roleSelection + "/btnEnterGame");
    EXPECT_THAT(sent(), ElementsAre(request::pfLogin{"key", "甲"}));
    click(slots + "/Toggle3");
    EXPECT_TRUE(shown(roleSelection + "/roleImg"));
}

TEST_F(LoginWindows, CreationAsksForNamesAndSendsTheChoice) {
    startAtRoles({{"甲", 1, 1, 1}});
    click(slots + "/addRoleBtn");
    receive(server::pfGetName{.name = "李长风"});
    click(roleCreation + "/jobToggleGuoup/Toggle3");
    EXPECT_EQ(text(roleCreation + "/inputName"), "李长风");
    EXPECT_EQ(image(roleCreation + "/descImg"), "UI/CreateRole/role_daoshiIntroduction");
    // The second click hits a sex that is already chosen and must not ask for another name.
    for (int clicks = 0; clicks < 2; ++clicks) click(roleCreation + "/sexToggleGuoup/sexToggle2");
    EXPECT_EQ(image(roleCreation + "/roleImg"), "UI/Role/ds2");
    click(roleCreation + "/randomNameBtn");
    // Opening asks for sex 1, the change and the random button for sex 2. Choosing a job asks for
    // nothing and keeps the name.
    EXPECT_THAT(sent(), ElementsAre(request::pfGetName{1}, request::pfGetName{2}, request::pfGetName{2}));

    click(roleCreation + "/btnBack");
    EXPECT_EQ(image(roleSelection + "/roleImg"), "UI/Role/zs1");
    click(slots + "/addRoleBtn");
    type(roleCreation + "/inputName", "一二三四五六七八");
    click(roleCreation + "/btnEnterGame");
    // The choice survived the way back: reopening asks for sex 2, and job 3 is still sent. Of the
    // eight characters typed, seven are kept.
    EXPECT_THAT(sent(), ElementsAre(request::pfGetName{2}, request::pfCreate{"key", "一二三四五六七", 2, 3,
                                                                             100001, Device::deviceId()}));
}

} // namespace
} // namespace jade
