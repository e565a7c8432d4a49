#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <cstdint>
#include <string>

namespace jade {

class GameScene;
class Node;
class RawBlocks;

/// Starts the game in its fixed order, holds the login state, and answers a lost connection. Logging out
/// clears only the scene; the next login overwrites the rest.
class Global : public Singleton<Global> {
public:
    /// Ends with the login window: on the desktop at once, on phones when its pictures have arrived.
    void init();

    /// Destroys the present scene and starts another, which calls back when its map is built.
    void enterScene(int mapId, const std::string& mapFile, Callback<> callback);
    void exitScene();
    /// Takes a part of a tick; with `hasData`, more of it follow. Between scenes it is dropped.
    void onMsgFrameData(std::int64_t frame, const RawBlocks& frameData, bool hasData);

    /// The port of every game server.
    static std::uint16_t serverPort();
    /// Reconnects, asks whether to, or returns to the login window, by how far the player had come.
    void onDisconnect();
    /// Reconnects behind the overlay, and logs the same role in again.
    void showReconnectMsg();
    /// Gives up on the connection. Unlike a logout, it keeps the role's data and does not tell the SDK.
    void returnToLogin();

    std::string user;       ///< The account's key, as the server answered it.
    bool hasUser = false;   ///< Whether a server has answered one; it may be empty.
    std::string playerName; ///< The role that is in the game.
    Ref<GameScene> scene;
    std::int64_t objId = 0; ///< The hero's id in the current scene.
    int pkMode = 1;
    bool isHunt = false;
    bool isFirstGame = true; ///< Until the first reconnect of the run.
    bool msgRequest = false; ///< Whether the queries of the first scene entry have gone out since the login.
    Ref<Node> logViewObj;    ///< The on-screen log, which is hidden at first.

private:
    static void moduleInit();
    void preload();
    void countPreloaded();
    void onPreloadComplete();
    static void statInstall();
    void hideLogView();

    void connectServer();
    void onReconnect();
    static void showAgainLoginMsg();

    std::int64_t picturesToPreload_ = 0;
    std::int64_t picturesPreloaded_ = 0;
};

} // namespace jade
