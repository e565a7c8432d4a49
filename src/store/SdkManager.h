#pragma once

#include "engine/core/Context.h"

#include <cstdint>
#include <string>

namespace jade {

class Json;

/// What the top-up window hands to `SdkManager::pay`.
struct PayOrder {
    std::string orderId;
    std::string productId; ///< The key of the product's row, which is text in every product table.
    std::string proName;
    double price = 0;
};

/// The client's side of the channel SDK, what the login recorded for it, and the two ways out of the game.
class SdkManager : public Singleton<SdkManager> {
public:
    SdkManager();

    static const std::string& getChannelName() { return instance().channelName_; }

    /// Runs the callback that an answer of the SDK names. Anything else is ignored.
    static void toGameFun(std::string_view json);

    static void loginSdk();
    /// Returns to the login window: at once, or with the SDK on when it has answered.
    static void loginOut();
    /// Returns to role selection on the same server.
    static void returnSelRole();
    /// Forgets all that is kept about the role, but for the settings.
    static void cleanUpPlayerData();

    /// Reports the role, unless its level is the one last reported.
    static void updateRole();
    /// Does nothing with the SDK off.
    static void pay(const PayOrder& order);
    /// Says that this version is out of date, and quits at any answer.
    static void euitGame();

    const bool sdkOpen;
    const int channelId;

    // The server that was last entered, and the account.
    int zoneid = 1;
    std::string zonename = "1服";
    std::string url;
    std::string userId;

    /// The player may be away in the SDK's payment screens, so a lost connection is restored without a word.
    bool isPay = false;

private:
    static void callSdk(std::string_view operation, const Json& record);
    void requestLogin() const;
    void loginCallBack(const Json& answer);
    void newLoginFun(const std::string& user, const std::string& token);
    void onConnectServer(const std::string& token);
    static void loginOutCallBack();
    Json roleRecord() const;

    std::string channelName_;
    bool isNewLogin_ = true; ///< False while the SDK's next login is only a way back to role selection.
    int oldLv_ = 0;
};

/// Where the SDK's host delivers each answer.
void onExternalInterface(std::string_view json);

} // namespace jade
