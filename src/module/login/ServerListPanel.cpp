/*
 * Leads from an account to a registered session on a chosen server. setUserNmae() supplies the
 * account and updateServerByData() the server; onEnterGame() connects to it, onLogin() sends the
 * registration once the connection stands, and pfReg() takes the reply and opens role selection or
 * creation, directly or behind the gate's animation. The server list can be replaced by a
 * downloaded one along the way, but the current server stays fixed once the player has entered.
 */
#include "module/login/ServerListPanel.h"

#include "Config.h"
#include "Global.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "engine/net/SocketManager.h"
#include "engine/ui/SkeletonGraphic.h"
#include "loading/Downloader.h"
#include "loading/LoadingPanel.h"
#include "manager/AudioManager.h"
#include "manager/MaterialsManager.h"
#include "manager/UIManager.h"
#include "module/login/CreateNewRolePanel.h"
#include "module/login/LastLogin.h"
#include "module/login/SelectRolePanel.h"
#include "module/login/ServerListView.h"
#include "module/misc/MsgPanel.h"
#include "store/SdkManager.h"
#include "utils/CoreTables.h"
#include "utils/Loader.h"
#include "utils/TableLiteral.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr std::string_view menu = "menuGameContent";
constexpr std::string_view currentServerBox = "menuGameContent/nowServerContent";
constexpr std::string_view textView = "protocolView";

/// The next window takes this one's place behind the shut gate, which then opens on it.
constexpr double secondsUntilNextWindow = 2, gateSeconds = 3;

std::map<int, ServerRow> builtInServers() {
    std::map<int, ServerRow> table;
    for (const auto& [id, row] : excel::Server) table.emplace(id, *row);
    return table;
}

std::optional<std::map<int, ServerRow>> parseServers(const std::string& text) {
    // A list that cannot be read is logged and dropped, so the caller keeps the one it has.
    try {
        return readAs<std::map<int, ServerRow>>(
            TableLiteral::parseFile(text, Config::instance().SERVER_LIST));
    } catch (const Failure& failure) {
        Log::warning("the downloaded server list is ignored: {}", failure.what());
        return std::nullopt;
    }
}

std::string lang2(std::string_view key, std::string_view fallback = "") {
    const auto row = excel::Lang2.find(key);
    return row ? row->val : std::string(fallback);
}

void openNextWindow(const std::vector<server::RoleListEntry>& roles) {
    if (roles.empty()) {
        CreateNewRolePanel::instance().show();
        // The back type is set each time because the panel is shared: SelectRolePanel may have
        // left it at RoleSelection, and an account without roles has no selection to go back to.
        CreateNewRolePanel::instance().setBackType(CreateNewRolePanel::BackType::LogOut);
    } else {
        SelectRolePanel::instance().show();
        SelectRolePanel::instance().setLest(roles);
    }
}

} // namespace

void ServerListPanel::onInit() {
    gate_ = Loader::load(gatePath);
    addChild(*gate_);
    MaterialsManager::loadDoor();
    // The gate is loaded ahead and kept hidden until playGate() needs it.
    gate_->SetActive(false);

    const Node &buttons = find<Node>(menu), &box = find<Node>(currentServerBox);
    buttons.find<Button>("proclamation").setClick(this, &ServerListPanel::showProclamation);
    buttons.find<Button>("protocol").setClick(this, &ServerListPanel::showAgreement);
    box.find<Button>("enterGame").setClick(this, &ServerListPanel::onEnterGame);
    box.find<Button>("switchServer").setClick(this, &ServerListPanel::showListView);
    find<Button>("protocolView/onBtn").setClick(this, [this] { find<Node>(textView).SetActive(false); });
    // Leaving the list keeps the server that was current, as choosing it again would.
    find<Button>("serverListView/Close").setClick(this, [this] {
        find<Node>(currentServerBox).SetActive(true);
        closeViews();
    });

    listView_ = find<Node>("serverListView").addComponent<ServerListView>();
    // The built-in list goes in first, so that there are servers to choose from before a download
    // arrives, or if it fails.
    listView_->setServers(builtInServers());
    // The list chooses the host that is sent the token, so it counts only with the update server's signature.
    if (Config::isPhone())
        Downloader::loadControlFile(Config::instance().SERVER_LIST, {this, &ServerListPanel::onServerFile});
}

void ServerListPanel::onShow() {
    SocketManager::instance().close();
    // The connection has just been closed, so a new list may change the current server again.
    hasEntered_ = false;
    find<Node>("menuGameContent/switch").SetActive(false);
    node().addChildAt(LoadingPanel::getEffect(), 0);
    find<Node>(menu).SetActive(false);
    closeViews();
    chooseServer();
    find<Node>("imgLogo").SetActive(false);
}

/// Ends the gate's animation, at its end or early; its timers go with it.
void ServerListPanel::onHide() {
    // An inactive gate has not been played, and is kept for a later registration.
    if (!gate_ || !gate_->GetActive()) return;
    gate_->destroy();
    MaterialsManager::destroyDoor();
}

void ServerListPanel::setUserNmae(std::string userKey, std::string token) {
    account_ = {std::move(userKey), std::move(token)};
    onGoTo();
}

void ServerListPanel::onGoTo() {
    find<Node>(menu).SetActive(true);
    closeViews();
    // showProclamation() sets this flag, so the announcement opens by itself once; after that it
    // takes the button.
    if (!isShowProclamation_) showProclamation();
}

void ServerListPanel::onServerFile(const std::string& text) {
    const auto table = parseServers(text);
    if (!table) return;
    listView_->setServers(*table);
    // After entering, onLogin() and saveLastLogin() still read the current server, which must
    // remain the one connected to. The new rows are listed all the same.
    if (!hasEntered_) chooseServer();
    // chooseServer() closes the text view by way of updateServerByData(), so it is opened again
    // here.
    find<Node>(textView).SetActive(true);
}

void ServerListPanel::chooseServer() {
    const std::vector<ServerRow>& servers = listView_->serverList();
    if (servers.empty()) {
        // With no current server, onEnterGame() does nothing.
        nowServerData_.reset();
        find<Node>(currentServerBox).find<Text>("txtNowServer").setText("暂无服务器");
        return;
    }
    // Without a saved server the search is for 0, which matches no row, as setServers() admits
    // positive ids alone. The fallback is the last row, the one with the highest id: with servers
    // 1, 2 and 5, a saved 2 gives 2, and a saved 4 gives 5.
    const auto last = std::ranges::find(servers, LastLogin::read().value_or(LastLogin{}).serverId.value_or(0),
                                        &ServerRow::id);
    updateServerByData(last == servers.end() ? servers.back() : *last);
    // This comes after updateServerByData(), which fills the value dereferenced here.
    listView_->showSuggestions(*nowServerData_);
}

void ServerListPanel::updateItemByPage(int page) {
    listView_->showPage(page);
}

void ServerListPanel::updateServerByData(const ServerRow& serverData) {
    nowServerData_ = serverData;
    Node& box = find<Node>(currentServerBox);
    box.find<Text>("txtNowServer").setText(serverData.name);
    box.find<Image>("imgNetState").setUrl(ServerItem::stateIcon(serverData));
    box.SetActive(true);
    closeViews();
}

void ServerListPanel::showListView() {
    find<Node>(menu).SetActive(true);
    find<Node>(currentServerBox).SetActive(false);
    listView_->SetActive(true);
    find<Node>(textView).SetActive(false);
}

void ServerListPanel::closeViews() {
    listView_->SetActive(false);
    find<Node>(textView).SetActive(false);
}

void ServerListPanel::showProclamation() {
    isShowProclamation_ = true;
    const std::string& channel = SdkManager::getChannelName();
    // The shipped text is shown at once, and onProclamationFile() replaces it if a file arrives
    // with something in it. The keys start with the channel: beta reads betaGonggaoTitle and
    // betaGonggao.
    showText(lang2(channel + "GonggaoTitle"), lang2(channel + "Gonggao"), "我知道了");
    Downloader::init(); // On the desktop no update has started it.
    Downloader::loadControlFile(fmt::format("gonggao/{}.txt", channel),
                                {this, &ServerListPanel::onProclamationFile});
}

void ServerListPanel::onProclamationFile(const std::string& text) {
    if (!text.empty()) showBody(text);
}

void ServerListPanel::showAgreement() {
    showText(lang2(SdkManager::getChannelName() + "Agreement", "手游用户使用许可协议"), lang2("agreement"),
             "确认同意");
}

void ServerListPanel::showText(std::string_view title, std::string_view body, std::string_view caption) {
    find<Node>(currentServerBox).SetActive(true);
    listView_->SetActive(false);
    find<Text>("protocolView/txtProtocolTitle").setText(title);
    find<Text>("protocolView/onBtn/txtBtnLabel").setText(caption);
    showBody(body);
}

void ServerListPanel::showBody(std::string_view body) {
    Text& text = find<Text>("protocolView/ScrollRc/textDesc");
    text.setText(unescapeLineBreaks(body));
    // The text may have been scrolled when it was last read, so it goes back to the top; its x is
    // kept.
    text.node().setAnchoredPosition({text.node().anchoredPosition().x, 0});
    find<Node>(textView).SetActive(true);
}

void ServerListPanel::onEnterGame() {
    if (!nowServerData_) return;
    if (nowServerData_->state == ServerRow::State::Maintenance) {
        MsgPanel::instance().showVeiw("服务器正在维护中……");
        return MsgPanel::instance().raiseAboveLayers();
    }
    // Set before connecting, so that a server list arriving meanwhile cannot swap the server under
    // the connection.
    hasEntered_ = true;
    SocketManager& socket = SocketManager::instance();
    // Both handlers are in place before connect(), so neither event can come too early for them.
    socket.onDisconnect = {&Global::instance(), &Global::onDisconnect};
    socket.onConnect = {this, &ServerListPanel::onLogin};
    socket.connect(nowServerData_->ip, Global::serverPort());
}

void ServerListPanel::onLogin() {
    if (!account_ || !nowServerData_) return;
    SdkManager& sdk = SdkManager::instance();
    sdk.zoneid = nowServerData_->id;
    sdk.zonename = nowServerData_->name;
    sdk.url = nowServerData_->ip;
    sdk.userId = account_->userKey;
    Msg::pfReg(account_->userKey, nowServerData_->id, nowServerData_->ip, account_->token);
}

void ServerListPanel::pfReg(const server::pfReg& reply) {
    LoadingPanel::hide();
    // Saved here rather than on connecting, so that the next run is offered a login that the
    // server has accepted.
    saveLastLogin();
    Global::instance().user = reply.user;
    // SelectRolePanel ignores entering and deleting until this is set, so it comes before the next
    // window opens.
    Global::instance().hasUser = true;
    if (isPlayerDoor_ && gate_) return playGate(reply);
    hide();
    openNextWindow(reply.list);
}

void ServerListPanel::saveLastLogin() const {
    if (account_ && nowServerData_) LastLogin::write(account_->userKey, nowServerData_->id);
}

void ServerListPanel::playGate(const server::pfReg& reply) {
    gate_->SetActive(true);
    // The gate moves from this window to the canvas, because the window is switched off halfway
    // through and would take a child with it.
    UIManager::canvas().addChild(*gate_);
    SkeletonGraphic& door = gate_->find<SkeletonGraphic>("door");
    const Vec2 cover = gate_->getSize() / door.getSize();
    // The larger ratio makes the door cover the gate both ways. For a gate of 1600 by 720 and a
    // door of 800 by 600 the ratios are 2 and 1.2; scaled by 2, the door measures 1600 by 1200.
    door.setScale(std::max(cover.x, cover.y));
    door.initialize();
    // Later registrations skip the gate unless setPlayerDoor() asks for it again.
    isPlayerDoor_ = false;
    AudioManager::playSystem("shabakDoor");

    // The roles are copied, as the reply is a reference and this runs two seconds later. The
    // window is merely switched off here: a full hide() would have onHide() destroy the gate
    // before it has opened on the next window. That follows a second later.
    const auto changeWindows = [this, roles = reply.list] {
        SetActive(false);
        openNextWindow(roles);
    };
    // The gate owns both timers, so that hiding the window early cancels them.
    Timer::once({gate_.get(), changeWindows}, secondsUntilNextWindow);
    Timer::once({gate_.get(), [this] { hide(); }}, gateSeconds);
}

} // namespace jade
