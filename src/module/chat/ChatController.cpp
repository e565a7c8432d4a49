/*
 * Connects other features' requests to the chat windows and works out where the chat window sends
 * to. The listeners hold no state: the selected tab and the private partner are kept in ChatProxy,
 * where chooseDestination reads them later.
 */
#include "module/chat/ChatController.h"

#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatPanel.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/MiniChatPanel.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/misc/Tip.h"
#include "store/FriendManager.h"
#include "store/PlayerManager.h"

namespace jade::ChatController {
namespace {

void viewPrivateChannel(const std::string& uid, const std::string& name, const int& vipLv) {
    ChatPanel& window = ChatPanel::instance();
    window.show();
    window.viewTargetChannel(ChatChannel::privateChat);
    // The partner must be stored before the tips are shown, which come last for that reason.
    ChatProxy::setPrivateData({uid, name, vipLv});
    window.showPrivateTips();
}

// Inactive means moved aside by offScreenX, not hidden, so a later call only has to move it back
// to 0.
void viewMiniChat(const bool& active) {
    MiniChatPanel& miniChat = MiniChatPanel::instance();
    if (active) miniChat.show();
    miniChat.setPos(active ? 0 : offScreenX, 0);
}

void clickChatName(const std::string& uid, const std::string& name) {
    // A click on the player's own name opens no menu.
    if (uid == PlayerManager::getRoleId()) return;
    using enum MenuAction;
    FriendInfoPanel& menu = FriendInfoPanel::instance();
    menu.showMenu({.uid = uid, .name = name}, FTYPE_NONE,
                  {ViewEquipment, SendChat, InviteToTeam, AddToBlacklist,
                   FriendManager::isMyFriend(uid) ? DeleteFriend : AddFriend});
    menu.show();
}

} // namespace

void init() {
    EventManager::AddListener(events::viewPrivateChannel, &viewPrivateChannel);
    EventManager::AddListener(events::viewMiniChat, &viewMiniChat);
    EventManager::AddListener(events::clickChatName, &clickChatName);
}

std::optional<Destination> chooseDestination() {
    const ChatChannel selected = ChatProxy::getSelectChannel();
    const std::optional<ChatPlayer>& partner = ChatProxy::getPrivateData();
    if (selected == ChatChannel::privateChat && !partner) {
        Tip::show("没有私聊对象!");
        return std::nullopt;
    }
    // The view of all channels sends to the world. A partner is passed on whatever the tab: with
    // partner "42" and the combined view selected, the result is world and "42".
    return Destination{selected == ChatChannel::assemble ? ChatChannel::world : selected,
                       partner ? partner->uid : "0"};
}

} // namespace jade::ChatController
