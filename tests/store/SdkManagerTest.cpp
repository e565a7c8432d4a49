/*
 * Takes a client that is in the game world out to the login, the choice of roles, the server list
 * or the end of the program, and checks what is cleared, sent and shown. One fixture leaves
 * without an SDK; the other puts in a LocalChannelBridge that records each call and answers with
 * the user id and token set on it. Those answers take effect only in later frames, so such cases
 * step with frame before they look at the result.
 */
#include "store/SdkManager.h"

#include "Config.h"
#include "Global.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/misc/MsgPanel.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "store/BagManager.h"
#include "store/ChannelBridge.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

class LeavingARole : public InWorld {
protected:
    // Entering on map 2 gives meaning to the later check that the map id is back at 1.
    LeavingARole() { newcomer.entry.mapId = 2; }

    // Fills the bag and opens a message first, so that each has something to lose, then runs leave
    // and checks that the role's data was cleared exactly once.
    void expectNothingLeftAfter(void (*leave)()) {
        receive(
            server::bagList{.bagEnum = 1, .list = {{.grid = "g", .id = "item_Back", .index = 1, .cnt = 1}}});
        MsgPanel::instance().showVeiw("?");
        // The listener holds its own share of the counter, so the counter stays valid even if the
        // event is raised after this function has returned.
        auto cleared = std::make_shared<int>(0);
        EventManager::AddListener(events::gameClearData, [cleared] { ++*cleared; });
        // Discards the requests made so far, so that the caller sees only those caused by leaving.
        sent();
        leave();
        EXPECT_EQ(*cleared, 1);
        EXPECT_FALSE(Global::instance().scene || PlayerManager::getPlayerData() || MsgPanel::ifShown());
        EXPECT_THAT(BagManager::getBagDb(), IsEmpty());
        EXPECT_EQ(MapManager::instance().getMapId(), 1);
        wait(2); // Whatever timer was left behind would now find no player.
    }
};

TEST_F(LeavingARole, LogoutEndsAtTheLoginWindow) {
    expectNothingLeftAfter(SdkManager::loginOut);
    EXPECT_TRUE(shown(paths::login));
    EXPECT_FALSE(SocketManager::instance().isConnected());
}

TEST_F(LeavingARole, ASwitchRegistersAgainOnTheSameServer) {
    expectNothingLeftAfter(SdkManager::returnSelRole);
    EXPECT_THAT(sent(),
                ElementsAre(request::pfReg{"player", 100001, "127.0.0.1", Config::instance().DEV_TOKEN}));
    // The reply already lists a role, so the selection opens directly and the server list is
    // skipped.
    receive(server::pfReg{.user = "player", .list = {{"乙", 1, 1, 1}}});
    EXPECT_TRUE(shown(paths::roleSelection) && !shown(paths::serverList));
}

TEST_F(InWorld, EveryAnswerToAnOutdatedVersionQuits) {
    receive(server::noticeExit{});
    EXPECT_EQ(text("msgPanel(Clone)/bodyText"), "游戏版本已更新，请退出重新登录!");
    // Closing the window is an answer too, and it quits just as a confirmation would.
    click("msgPanel(Clone)/close");
    EXPECT_TRUE(Device::isQuitting());
}

class WithSdk : public InWorld {
protected:
    // Runs before the client starts, so the first onLogin already carries channel 9 and the first
    // report the role's values.
    WithSdk() {
        set("USE_SDK=true");
        set("CHANNEL_ID=9");
        sdk.userId = "ann";
        sdk.token = "top-secret";
        newcomer.role.name = "甲";
        newcomer.role.lv = 5;
        newcomer.role.job = 2;
        newcomer.role.gold = 30;
        newcomer.role.vipLv = 4;
        // Watches each log line for the whole case, so a token that reaches the log fails
        // whichever case is running.
        Log::instance().onLine.add(
            [](LogLevel, std::string_view line) { EXPECT_EQ(line.find("top-secret"), line.npos); });
    }

    /// Those since the last call.
    std::vector<Json> calls(std::string_view operation) {
        std::vector<Json> records;
        // The exchange empties the whole record, so calls of other operations are dropped as well.
        // Two operations from the same stretch cannot be asked for one after the other.
        for (const ChannelBridge::Call& call : std::exchange(sdk.calls, {}))
            if (call.operation == operation) records.push_back(Json::parse(call.json).value());
        return records;
    }

    // Initialised before the constructor's body, which already sets the user id and token on it.
    LocalChannelBridge& sdk = context().emplace<ChannelBridge, LocalChannelBridge>();
};

TEST_F(WithSdk, StartUpLogsInAndEachNewLevelIsReported) {
    EXPECT_EQ(sdk.calls.at(0).operation + sdk.calls.at(0).json, R"(onLogin{"channel":9})");
    Json report = calls("onUpdateRole").at(0);
    // Left out of the comparison, which otherwise covers the complete report.
    report.erase("roleLevelTime");
    EXPECT_EQ(report, Json::parse(R"({"upType":"levelUp","zoneid":100001,"zonename":"练习服",
        "roleId":"6955f140000000000000000a","roleName":"甲","professionid":2,"professionroleid":1,"profession":"法师",
        "gender":1,"level":5,"roleUserparty":"无","fightScore":10000000,"roleBalance":30,"vipLv":4,
        "createTime":1767240000})"));

    // The same role at the same level is no news. A login at level 1, however, is reported as
    // createRole each time, even when it is repeated.
    receive(newcomer.role);
    EXPECT_THAT(calls("onUpdateRole"), IsEmpty());
    reachLevel(6);
    EXPECT_EQ(calls("onUpdateRole").size(), 1u);
    newcomer.role.lv = 1;
    for (int logins = 0; logins < 2; ++logins) {
        receive(newcomer.role);
        EXPECT_EQ(calls("onUpdateRole").at(0)["upType"], "createRole");
    }
}

TEST_F(WithSdk, ALossDuringAPaymentIsRepairedWithoutAWord) {
    SdkManager::pay({.orderId = "ann1", .productId = "charge_6", .proName = "充值600元宝", .price = 6});
    EXPECT_EQ(calls("onPay").at(0),
              Json::parse(R"({"price":6,"productId":"charge_6","productName":"充值600元宝",
        "appName":"应用名称","desc":"desc","count":1,"zoneid":100001,"zonename":"练习服","exchangeRate":10,
        "gameMoneyName":"元宝","roleId":"6955f140000000000000000a","roleName":"甲","level":5,"roleBalance":0,
        "vipLv":1,"roleUserparty":"无","gender":1,"channel":9,"orderId":"ann1","url":"127.0.0.1"})"));
    // With a payment open, a lost connection raises no panel: the next frame logs the role in
    // again, and isPay is reset so that a later loss is treated as usual.
    drop();
    EXPECT_FALSE(shown("**/ReconnectionPanel(Clone)"));
    frame();
    EXPECT_THAT(sent(), Contains(request::pfLogin{"player", "甲"}));
    EXPECT_FALSE(SdkManager::instance().isPay);
}

TEST_F(WithSdk, APaymentDoesNotOutliveTheLogout) {
    SdkManager::pay({});
    SdkManager::loginOut();
    EXPECT_EQ(sdk.calls.back().json, "null");
    // With an SDK, loginOut only passes the request on. The role is cleared when the answer comes,
    // within the two frames below.
    EXPECT_TRUE(PlayerManager::getPlayerData()) << "it waits for the SDK's answer";
    frame(2);
    registerAccount(*this);
    sent();
    // The payment begun before the logout must be forgotten by now. The loss therefore brings up
    // the question instead of a silent login.
    drop();
    frame(2);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(text("msgPanel(Clone)/bodyText"), "登录失败,是否再次连接?");
}

TEST_F(WithSdk, ASwitchOfRoleGoesThroughTheSdk) {
    SdkManager::returnSelRole();
    EXPECT_TRUE(shown("Loading"));
    frame(3);
    EXPECT_THAT(sent(), ElementsAre(request::pfReg{"ann", 100001, "127.0.0.1", "top-secret"}));
    // A reply without roles leads to the creation window. A connection lost there logs out of the
    // SDK and returns to the login.
    receive(server::pfReg{.user = "ann"});
    EXPECT_TRUE(shown(paths::roleCreation) && !shown("Loading"));

    drop();
    frame(2);
    EXPECT_EQ(calls("loginOut").size(), 1u);
    EXPECT_TRUE(shown(paths::login) && !shown(paths::roleCreation));
}

TEST_F(WithSdk, ASwitchAnsweredWithAnotherAccountOpensTheServerList) {
    sdk.userId = "bob";
    SdkManager::returnSelRole();
    frame(3);
    // Another user than before is not registered by itself. The server has to be chosen first, and
    // only then does bob's pfReg go out.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(shown(paths::serverList) && !shown("Loading"));
    click(paths::serverMenu + "/nowServerContent/enterGame");
    frame();
    EXPECT_THAT(sent(), ElementsAre(request::pfReg{"bob", 100001, "127.0.0.1", "top-secret"}));
}

TEST_F(WithSdk, OddAnswersChangeNothing) {
    // In turn: nothing at all, no JSON, no object, a callback that is no string, a name that is
    // not accepted as a callback, and an object cut off before its end. Each is ignored without an
    // error.
    for (const char* answer :
         {"", "top-secret", "[]", R"({"callback":7})", R"({"callback":"cleanUpPlayerData"})",
          R"({"callback":"loginCallBack","token":"top-secret")"})
        onExternalInterface(answer);
    EXPECT_THAT(errors(), IsEmpty());
    // Well-formed but lacking a user id, this one is logged as an error, and the current role and
    // connection stay untouched.
    onExternalInterface(R"({"callback":"loginCallBack","token":"top-secret"})");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("no user")));
    EXPECT_TRUE(PlayerManager::getPlayerData() && SocketManager::instance().isConnected());
}

} // namespace
} // namespace jade
