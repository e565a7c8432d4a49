#pragma once

#include "wire/ServerMessages.h"

namespace jade {

class HeadlessClient;

/// Where the login windows are, below the canvas.
namespace paths {
inline const std::string login = "topLayer/NewLogin(Clone)";
inline const std::string serverList = "topLayer/ServerListPanel(Clone)";
inline const std::string serverMenu = "topLayer/ServerListPanel(Clone)/menuGameContent";
inline const std::string roleSelection = "topLayer/SelectRoleView(Clone)";
inline const std::string roleCreation = "topLayer/CreateRoleView(Clone)";
} // namespace paths

/// Who enters the world.
struct Newcomer {
    std::string account = "player";
    /// With a server only its name, class and sex count. An empty name takes the one that the server
    /// proposes.
    server::pfLogin role{.id = "6955f140000000000000000a", .lv = 1, .sex = 1, .job = 1, .serverDay = 1};
    /// Counts only without a server.
    server::sceneEnter entry{.mapId = 1, .objId = 1};
    bool watchesGate = true;
    /// The tutorial opens windows, and clicks for a player who waits, so a script has to ask for it.
    bool takesTutorial = false;
};

/// Clicks from the login window until the registration has gone out.
void registerAccount(HeadlessClient& client, const Newcomer& who = {});

/// Clicks from the login window into the world. On the practice server it creates a role. Without a server it
/// plays that part too, and picks the role from a list of one. Throws when a step does not come off.
void enterWorld(HeadlessClient& client, const Newcomer& who = {});

/// Runs frames until the map is built and the loading screen is gone.
void awaitScene(HeadlessClient& client);

} // namespace jade
