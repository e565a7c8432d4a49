// What Global does about a lost connection. There is no counter and no timer: each failed attempt is reported
// as another loss, and starts the next.

#include "Global.h"

#include "engine/core/Log.h"
#include "engine/net/SocketManager.h"
#include "loading/LoadingPanel.h"
#include "manager/UIManager.h"
#include "module/common/ReconnectionPanel.h"
#include "module/login/NewLoginPanel.h"
#include "module/login/SelectRolePanel.h"
#include "module/login/ServerListPanel.h"
#include "module/misc/MsgPanel.h"
#include "module/recharge/RechargePanel.h"
#include "module/task/TaskPanel.h"
#include "scene/GameScene.h"
#include "store/SdkManager.h"
#include "utils/CarpPrint.h"
#include "wire/Msg.h"

namespace jade {

void Global::onDisconnect() {
    Log::info("the connection to the game server is lost");
    UIManager::closeAllUI();
    RechargePanel::hideIfBuilt();
    LoadingPanel::hide(); // What it waits for will not come, and it would cover every way on.

    const SdkManager& sdk = SdkManager::instance();
    const SelectRolePanel* roles = SelectRolePanel::ifBuilt();
    if (sdk.isPay)
        connectServer();
    else if (hasUser && scene && roles && roles->selectPlayerData())
        showReconnectMsg();
    else if (ServerListPanel::ifShown())
        showAgainLoginMsg();
    else if (sdk.sdkOpen)
        SdkManager::loginOut();
    else
        returnToLogin();
}

void Global::returnToLogin() {
    exitScene();                // Or a loss at the next login would count as one in the world.
    UIManager::closeTopAllUI(); // What the login window merely covered would be there again in the world.
    if (auto* dialog = TaskPanel::ifBuilt()) dialog->putAway();
    NewLoginPanel::instance().show();
}

void Global::connectServer() {
    SocketManager& socket = SocketManager::instance();
    socket.onConnect = {this, &Global::onReconnect};
    socket.connect(SdkManager::instance().url, serverPort());
}

void Global::showReconnectMsg() {
    connectServer();
    if (!ReconnectionPanel::ifShown()) ReconnectionPanel::instance().show();
}

void Global::onReconnect() {
    CarpPrint::logColor("连接成功");
    isFirstGame = false;
    ReconnectionPanel::instance().hide();
    if (hasUser && !playerName.empty() && !SelectRolePanel::ifShown()) Msg::pfLogin(user, playerName);
    MsgPanel::instance().hide();
    if (std::exchange(SdkManager::instance().isPay, false)) RechargePanel::open();
}

void Global::showAgainLoginMsg() {
    MsgPanel& dialog = MsgPanel::instance();
    // The server list's connect callback is still in place, so a success registers as the first try would
    // have.
    dialog.showVeiw("登录失败,是否再次连接?", [] {
        if (const auto& server = ServerListPanel::instance().nowServerData())
            SocketManager::instance().connect(server->ip, serverPort());
    });
    dialog.updateConfirmText("连接");
    dialog.raiseAboveLayers();
}

} // namespace jade
