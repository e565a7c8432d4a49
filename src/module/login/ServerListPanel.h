#pragma once

#include "component/Window.h"
#include "module/login/ServerTables.h"
#include "wire/Forward.h"

namespace jade {

class ServerListView;

/// The second window: it takes the account from the login, lets the player choose a server and read the
/// announcement, registers there, and leads on to role selection or creation.
class ServerListPanel : public Window<ServerListPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/login/ServerListPanel";
    static constexpr auto shownOn = UILayer::topLayer;
    static constexpr auto gatePath = "UI/Prefab/welcome/openDoor";

    /// Takes what the login hands over, and shows the menu.
    void setUserNmae(std::string userKey, std::string token);
    /// Whether the gate opens after the next accepted registration. It does so once in a run at most.
    void setPlayerDoor(bool valse) { isPlayerDoor_ = valse; }
    /// Shows the menu; the first time, with the announcement.
    void onGoTo();
    void updateItemByPage(int page);
    void updateServerByData(const ServerRow& serverData);
    /// The server has accepted the registration.
    void pfReg(const server::pfReg& reply);

    const std::optional<ServerRow>& nowServerData() const { return nowServerData_; }
    /// Has the next run offer this account and server.
    void saveLastLogin() const;

private:
    struct Account {
        std::string userKey;
        std::string token;
    };

    void onInit() override;
    void onShow() override;
    void onHide() override;

    void onServerFile(const std::string& text);
    void chooseServer();
    void showListView();
    void closeViews();

    void showProclamation();
    void onProclamationFile(const std::string& text);
    void showAgreement();
    void showText(std::string_view title, std::string_view body, std::string_view caption);
    void showBody(std::string_view body);

    void onEnterGame();
    void onLogin();
    void playGate(const server::pfReg& reply);

    Ref<ServerListView> listView_;
    Ref<Node> gate_; ///< Until it has played.
    std::optional<ServerRow> nowServerData_;
    std::optional<Account> account_;
    bool hasEntered_ = false; ///< Since the window was last shown; the connection is to the current server.
    bool isPlayerDoor_ = true;
    bool isShowProclamation_ = false;
};

} // namespace jade
