/*
 * Each showing starts with the content hidden and a timer that reveals it after three seconds;
 * giving up closes the panel and returns to the login.
 */
#include "module/common/ReconnectionPanel.h"

#include "Global.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/login/ServerListPanel.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double unseenSeconds = 3;

} // namespace

void ReconnectionPanel::onInit() {
    find<Button>("node/cancel").setClick(this, &ReconnectionPanel::giveUp);
    UISprite::playOn(find<Node>("node/effectNode"), "UI/Effect/10062");
}

void ReconnectionPanel::onShow() {
    Timer::once({this, &ReconnectionPanel::showContent}, unseenSeconds);
    // Needed at each showing, since the previous one may have left the content visible.
    find<Node>("node").SetActive(false);
}

void ReconnectionPanel::showContent() {
    find<Node>("node").SetActive(true);
}

void ReconnectionPanel::giveUp() {
    hide();
    ServerListPanel::instance().setPlayerDoor(true);
    Global::instance().returnToLogin();
}

} // namespace jade
