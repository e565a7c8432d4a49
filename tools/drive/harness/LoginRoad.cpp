/*
 * Drives the login windows by clicks and typed text, and waits after the steps that need an
 * answer. `enterWorld` registers the account, then either creates a role on a server or hands the
 * client the server's messages itself, and both ways end in `awaitScene`. The waits go through
 * `ensure`, so a step that does not come off throws with its own message.
 */
#include "harness/LoginRoad.h"

#include "Global.h"
#include "engine/core/Clock.h"
#include "engine/net/SocketManager.h"
#include "harness/HeadlessClient.h"
#include "module/login/ServerListPanel.h"
#include "module/userGuide/UserGuideFacade.h"

namespace jade {
namespace {

/// A request and its answer take a frame each.
constexpr int framesOfARoundTrip = 2;

void awaitRoles(HeadlessClient& client) {
    const auto isThere = [&] {
        return (client.shown(paths::roleCreation) || client.shown(paths::roleSelection)) &&
               !client.shown("openDoor(Clone)");
    };
    ensure(client.waitUntil(isThere), "the registration was not accepted");
}

void createRole(HeadlessClient& client, const server::pfLogin& role) {
    awaitRoles(client);
    // When the selection window comes up instead, its add button leads to the creation window.
    if (client.shown(paths::roleSelection)) client.click(paths::roleSelection + "/jobToggleGuoup/addRoleBtn");
    client.click(fmt::format("{}/jobToggleGuoup/Toggle{}", paths::roleCreation, role.job));
    client.click(fmt::format("{}/sexToggleGuoup/sexToggle{}", paths::roleCreation, role.sex));
    // The proposed name gets time to arrive first, so that it does not replace a name typed below.
    client.frame(framesOfARoundTrip);
    const std::string nameField = paths::roleCreation + "/inputName";
    if (!role.name.empty())
        client.type(nameField, role.name);
    else // On a slow line the random name takes longer than a round trip of frames.
        ensure(client.waitUntil([&] { return !client.text(nameField).empty(); }), "no name was offered");
    client.click(paths::roleCreation + "/btnEnterGame");
    ensure(client.waitUntil([&] { return !client.shown(paths::roleCreation); }), "the role was refused");
}

void playTheServer(HeadlessClient& client, const Newcomer& who) {
    server::pfLogin role = who.role;
    if (role.name.empty()) role.name = "玉门侠";
    // The order matters: the list brings up the selection window, the click there picks the role,
    // and only then come the login answer and the scene.
    client.receive(server::pfReg{.user = who.account, .list = {{role.name, role.sex, role.job, role.lv}}});
    awaitRoles(client);
    client.click(paths::roleSelection + "/btnEnterGame");
    if (role.serverTime == 0) role.serverTime = static_cast<std::int64_t>(client.clock().unixTime());
    client.receive(role);
    client.receive(who.entry);
}

} // namespace

void registerAccount(HeadlessClient& client, const Newcomer& who) {
    // Only the login box takes the account name; without it the button alone is pressed, and
    // `who.account` is not used here.
    if (client.shown(paths::login + "/loginBox")) {
        client.type(paths::login + "/loginBox/inputUser", who.account);
        client.click(paths::login + "/loginBox/btnLogin");
    } else if (client.shown(paths::login)) {
        client.click(paths::login + "/btnEnterGame");
    }
    ensure(client.waitUntil([&] { return client.shown(paths::serverMenu); }),
           "the client is not at the login");
    ServerListPanel::instance().setPlayerDoor(who.watchesGate);
    UserGuideFacade::instance().isEnabled = who.takesTutorial;
    if (client.shown(paths::serverList + "/protocolView"))
        client.click(paths::serverList + "/protocolView/onBtn");
    client.click(paths::serverMenu + "/nowServerContent/enterGame");
    ensure(client.waitUntil([] { return SocketManager::instance().isConnected(); }), "cannot connect");
}

void enterWorld(HeadlessClient& client, const Newcomer& who) {
    registerAccount(client, who);
    // Any hook counts as a server, so a `TickFeed` should start only after this function, or the
    // client would wait for answers to a role creation that nobody gives.
    const bool hasServer = client.beforeFrame != nullptr;
    hasServer ? createRole(client, who.role) : playTheServer(client, who);
    awaitScene(client);
}

void awaitScene(HeadlessClient& client) {
    const auto isReady = [&] { return Global::instance().msgRequest && !client.shown("Loading"); };
    ensure(client.waitUntil(isReady), "the map was not built");
}

} // namespace jade
