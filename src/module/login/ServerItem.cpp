/*
 * Fills the cells of the server list and passes taps on to ServerListPanel: a server cell hands
 * over its own copy of the row, a group tab its page number.
 */
#include "module/login/ServerItem.h"

#include "component/Widgets.h"
#include "module/login/ServerListPanel.h"

namespace jade {
namespace {

std::string_view badgeOf(const ServerRow& server) {
    // New outranks hot: a server that is both gets the New badge.
    if (server.isNew == ServerRow::Mark::New) return "UI/ServerListPanel/imgIsNew";
    return server.state == ServerRow::State::Hot ? "UI/ServerListPanel/imgIsHot" : "";
}

} // namespace

std::string ServerItem::stateIcon(const ServerRow& server) {
    return fmt::format("UI/ServerListPanel/imgNetState{}", static_cast<int>(server.state));
}

void ServerItem::Awake() {
    node().get<Button>().setClick(this, &ServerItem::onClick);
}

// A cell may be filled again with another server, so the badge is switched off as well as on.
void ServerItem::onInit(const ServerRow& server) {
    server_ = server;
    find<Text>("txtServerName").setText(server.name);
    find<Image>("imgNetState").setUrl(stateIcon(server));
    const std::string_view badge = badgeOf(server);
    find<Node>("imgIsNew").SetActive(!badge.empty());
    if (!badge.empty()) find<Image>("imgIsNew").setUrl(badge);
}

void ServerItem::onClick() {
    ServerListPanel::instance().updateServerByData(server_);
}

void ServerGroup::onInit(const Range& range) {
    find<Text>("txtGropuName").setText(range.gropuName());
    // Just the page number is captured, since the range is a reference that may not outlive this
    // call.
    node().get<Toggle>().setClick([page = range.pagIndex](bool isOn) {
        if (isOn) ServerListPanel::instance().updateItemByPage(page);
    });
}

} // namespace jade
