/*
 * Offers one of two ways in, chosen by the SDK flag whenever the window is shown. With the SDK on,
 * the enter button starts its login; with it off, the account typed into the box goes to
 * ServerListPanel, which takes over from this window. Showing it also closes any connection left
 * over.
 */
#include "module/login/NewLoginPanel.h"

#include "Config.h"
#include "component/Widgets.h"
#include "engine/core/Clock.h"
#include "engine/net/SocketManager.h"
#include "engine/ui/InputField.h"
#include "loading/LoadingPanel.h"
#include "manager/AudioManager.h"
#include "module/login/LastLogin.h"
#include "module/login/ServerListPanel.h"
#include "store/SdkManager.h"
#include "utils/Text.h"

namespace jade {
namespace {

// With the publishing notice: how far above the foot of the screen each of the three stands.
constexpr float noticeHeight = 40, healthAdviceHeight = 130, enterButtonHeight = 230;

bool needsPublishingNotice(std::string_view channel) {
    return channel == "beta" || channel == "qelGuildAndroid_rpxo";
}

/// A fresh install offers a throw-away account.
std::string accountToOffer() {
    const std::optional<LastLogin> last = LastLogin::read();
    return last ? last->user : numberText(truncated(Clock::instance().unixTime()));
}

} // namespace

void NewLoginPanel::onInit() {
    find<Button>("loginBox/btnLogin").setClick(this, &NewLoginPanel::onConnect);
    find<Button>("loginBox/btnReset").setClick(this, &NewLoginPanel::onReset);
    find<Button>("btnEnterGame").setClick(this, &NewLoginPanel::onSdkLogin);
    find<InputField>("loginBox/inputUser").setText(accountToOffer());
}

void NewLoginPanel::onShow() {
    node().addChildAt(LoadingPanel::getEffect(), 0);
    SocketManager::instance().close();
    // The notice node doubles as the mark that the layout is done, so showing the window again
    // adds no second one.
    if (!notice_ && needsPublishingNotice(SdkManager::getChannelName())) addPublishingNotice();
    const bool sdkOpen = SdkManager::instance().sdkOpen;
    find<Node>("loginBox").SetActive(!sdkOpen);
    find<Node>("btnEnterGame").SetActive(sdkOpen);
    AudioManager::playBackgroundMusic("Audio/0");
}

void NewLoginPanel::addPublishingNotice() {
    notice_ = node().createChild("publishingNotice");
    notice_->setAnchors({0.5f, 0}, {0.5f, 0});
    notice_->setSize(1200, 60);
    TextStyle style = find<Text>("loginBox/txtUserName").style();
    style.size = 24;
    style.align = Vec2(0.5f);
    Text& text = notice_->addComponent<Text>();
    text.setStyle(style);
    text.setText(unescapeLineBreaks(Config::instance().PUBLISHING_NOTICE));

    // Heights are measured from the centre, so the foot is minus half the height. In a window 720
    // high it is -360, which puts the notice at -320, the advice at -230 and the button at -130.
    const float foot = -getSize().y / 2;
    notice_->setPos(0, foot + noticeHeight);
    find<Node>("imgIndulgeDesc").setPos(0, foot + healthAdviceHeight);
    find<Node>("btnEnterGame").setPos(0, foot + enterButtonHeight);
}

void NewLoginPanel::onSdkLogin() {
    if (SdkManager::instance().sdkOpen) SdkManager::loginSdk();
}

void NewLoginPanel::onConnect() {
    ServerListPanel& servers = ServerListPanel::instance();
    // The order counts: ServerListPanel::onShow() turns its menu off, and setUserNmae() turns it
    // on again by way of onGoTo(). Handing over the account before show() would leave the menu
    // hidden.
    servers.setPlayerDoor(true);
    servers.show();
    servers.setUserNmae(std::string(find<InputField>("loginBox/inputUser").text()),
                        Config::instance().DEV_TOKEN);
    hide();
}

void NewLoginPanel::onReset() {
    find<InputField>("loginBox/inputUser").setText("");
    find<InputField>("loginBox/inputPass").setText("");
}

} // namespace jade
