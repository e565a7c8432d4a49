/*
 * Carries logins, logouts, role reports and payments between the client and the channel's SDK, as
 * JSON records sent through a `ChannelBridge`. Requests leave through `callSdk`; answers arrive
 * later through `onExternalInterface` and are sorted by their `callback` name in `toGameFun`.
 * Between the two, `isNewLogin_` remembers what a login was asked for, so it must be set before
 * the request goes out. With `sdkOpen` false, reports and payments are dropped, while logging out
 * and returning to role selection go ahead without waiting for an answer.
 */
#include "store/SdkManager.h"

#include "Config.h"
#include "Global.h"
#include "engine/core/Clock.h"
#include "engine/core/Failure.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "engine/net/SocketManager.h"
#include "loading/LoadingPanel.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/login/NewLoginPanel.h"
#include "module/login/ServerListPanel.h"
#include "module/misc/MsgPanel.h"
#include "store/ChannelBridge.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// A desktop has no SDK to call, unless the host has handed one in.
ChannelBridge* bridge() {
    Context& context = Context::current();
    // A bridge found in the context wins, on a phone too; the local one is made when there is
    // none.
    if (auto* existing = context.find<ChannelBridge>()) return existing;
    return Config::isPhone() ? &context.emplace<ChannelBridge, LocalChannelBridge>() : nullptr;
}

void leaveServer() {
    Global::instance().exitScene();
    SocketManager::instance().close();
}

void closeWindows() {
    UIManager::closeAllUI();
    UIManager::closeTopAllUI();
}

} // namespace

void onExternalInterface(std::string_view json) {
    guard({"SDK answer"}, [&] { SdkManager::toGameFun(json); });
}

SdkManager::SdkManager()
    : sdkOpen(Config::instance().USE_SDK), channelId(Config::instance().CHANNEL_ID),
      channelName_(Config::instance().CHANNEL_NAME) {
    if (channelName_.empty() && !Config::isPhone()) channelName_ = "local";
}

void SdkManager::callSdk(std::string_view operation, const Json& record) {
    const Config& config = Config::instance();
    const ChannelBridge::Call call{config.PLATFORM == Platform::Android ? config.SDK_BRIDGE_CLASS : "",
                                   std::string(operation), record.dump()};
    Log::info("callSdk {} {}", call.operation, call.json);
    // Without a bridge the call ends here, logged but not sent.
    if (ChannelBridge* target = bridge()) target->send(call);
}

// An answer may hold the login token, so neither it nor the parser's complaint about it is ever logged.
void SdkManager::toGameFun(std::string_view json) {
    // Text that does not parse becomes a default value, which matches no callback name and is
    // dropped below.
    const Json answer = Json::parse(json).value_or(Json());
    const std::string callback = answer["callback"].asString();
    if (callback == "loginCallBack")
        instance().loginCallBack(answer);
    else if (callback == "loginOutCallBack")
        loginOutCallBack();
    else if (callback != "createRoleCallBack" && callback != "updateRoleCallBack" &&
             callback != "payCallBack")
        return;
    // One of the five known names gets here, so this line can show no other text from the answer.
    Log::info("SDK callback {}", callback);
}

void SdkManager::loginSdk() {
    instance().isNewLogin_ = true;
    instance().requestLogin();
}

void SdkManager::requestLogin() const {
    callSdk("onLogin", Json::Members{{"channel", channelId}});
}

void SdkManager::loginCallBack(const Json& answer) {
    ensure(answer["userId"].isString(), "the SDK's login names no user");
    const std::string user = answer["userId"].asString(), token = answer["token"].asString();
    // Both conditions are needed to reconnect without asking. After `returnSelRole` with `userId`
    // "7", an answer for "7" goes straight back to the stored server, while one for "8" opens the
    // server list, as does an answer to `loginSdk`.
    if (!isNewLogin_ && user == userId)
        onConnectServer(token);
    else
        newLoginFun(user, token);
    Log::info("SDK login as {}", user);
}

void SdkManager::newLoginFun(const std::string& user, const std::string& token) {
    LoadingPanel::hide(); // It is up when a return to role selection was answered with another account.
    NewLoginPanel::instance().hide();
    ServerListPanel::instance().show();
    userId = user;
    ServerListPanel::instance().setUserNmae(user, token);
}

void SdkManager::onConnectServer(const std::string& token) {
    SocketManager& socket = SocketManager::instance();
    // The handler runs later, so it holds copies of the account and server as they are now. It is
    // set before `connect` so that it is in place when the connection opens.
    socket.onConnect = [user = userId, zone = zoneid, address = url, token] {
        ServerListPanel::instance().setUserNmae(user, token);
        Msg::pfReg(user, zone, address, token);
    };
    socket.connect(url, Global::serverPort());
}

void SdkManager::loginOut() {
    instance().sdkOpen ? callSdk("loginOut", nullptr) : loginOutCallBack();
}

void SdkManager::loginOutCallBack() {
    leaveServer();
    cleanUpPlayerData();
    closeWindows();
    EventManager::Notify(events::gameClearData);
    LoadingPanel::hide(); // The SDK may log out in the middle of a scene entry.
    NewLoginPanel::instance().show();
}

void SdkManager::returnSelRole() {
    leaveServer();
    closeWindows();
    cleanUpPlayerData();
    EventManager::Notify(events::gameClearData);
    SdkManager& self = instance();
    self.isNewLogin_ = false;
    // With the SDK off no answer would come to trigger the reconnect, so it is started here with
    // the configured token, and the loading panel is not raised.
    if (!self.sdkOpen) return self.onConnectServer(Config::instance().DEV_TOKEN);
    LoadingPanel::show("请求进入场景");
    self.requestLogin();
}

/// What the role report and the payment have in common.
Json SdkManager::roleRecord() const {
    const PlayerRecord& player = PlayerManager::player();
    return Json::Members{{"zoneid", zoneid},        {"zonename", zonename},  {"roleId", player.roleId},
                         {"roleName", player.name}, {"level", player.level}, {"gender", int{player.sex}},
                         {"roleUserparty", "无"}};
}

void SdkManager::updateRole() {
    SdkManager& self = instance();
    if (!self.sdkOpen) return;
    const PlayerRecord& player = PlayerManager::player();
    const bool isNewRole = player.level == 1;
    // The exchange stores the current level even when nothing is sent. Starting from 0, a first
    // call at level 5 reports a level-up and a second at 5 stops here; at level 1 every call goes
    // on and reports a new role.
    if (std::exchange(self.oldLv_, player.level) == player.level && !isNewRole) return;

    const auto now = static_cast<std::int64_t>(Clock::instance().unixTime());
    Json report = self.roleRecord();
    report.set("upType", isNewRole ? "createRole" : "levelUp");
    report.set("professionid", int{player.job}).set("professionroleid", 1);
    if (const std::string_view profession = PlayerManager::getJobName(player.job); !profession.empty())
        report.set("profession", profession);
    report.set("fightScore", 10'000'000).set("roleBalance", player.gold).set("vipLv", player.vipLv);
    // Without a known creation time both fields carry the present moment.
    report.set("roleLevelTime", now).set("createTime", player.createTime.value_or(now));
    callSdk("onUpdateRole", report);
}

void SdkManager::pay(const PayOrder& order) {
    SdkManager& self = instance();
    if (!self.sdkOpen) return;
    const std::int64_t wholePrice = truncated(order.price);
    Json payment = self.roleRecord();
    payment.set("orderId", order.orderId).set("productId", order.productId);
    payment.set("productName", order.proName).set("count", 1);
    // A whole price goes out as an integer and any other as it is: 6.0 is sent as 6, while 6.5
    // differs from its truncated 6 and stays 6.5.
    payment.set("price",
                static_cast<double>(wholePrice) == order.price ? Json(wholePrice) : Json(order.price));
    payment.set("appName", "应用名称")
        .set("desc", "desc")
        .set("exchangeRate", 10)
        .set("gameMoneyName", "元宝");
    payment.set("roleBalance", 0).set("vipLv", 1).set("channel", self.channelId).set("url", self.url);
    callSdk("onPay", payment);
    self.isPay = true;
}

void SdkManager::euitGame() {
    MsgPanel& dialog = MsgPanel::instance();
    dialog.showVeiw("游戏版本已更新，请退出重新登录!", &Device::quit, &Device::quit, &Device::quit);
    dialog.raiseAboveLayers();
}

} // namespace jade
