/*
 * Runs the chat window: it switches between the channel lists, opens or closes the writing row,
 * and passes on what the player wants to send. A change of tab goes through the toggles to onTab,
 * which alone sets current_ and copies the choice to ChatProxy, where gateInput reads it. Sending
 * from the row first asks ChatController for a destination and stops without one; typed text must
 * also pass the wait in ChatProxy. Only the list of the current tab is revived, by onShow or
 * onTab, and onHide stops it again.
 */
#include "module/chat/ChatPanel.h"

#include "component/Widgets.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Eventer.h"
#include "engine/ui/InputField.h"
#include "manager/EventManager.h"
#include "module/chat/ChatController.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatMsg.h"
#include "module/chat/ChatMsgPanel.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/ChatRecordAudioPanel.h"
#include "module/chat/chatBag/ChatBagPanel.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/misc/Tip.h"
#include "store/StrengthenManager.h"

namespace jade {
namespace {

constexpr int voiceSettingsTab = 4;

std::string tabPath(ChatChannel channel) {
    return fmt::format("toggleGroup/{}", rowOf(channel).menuName);
}

} // namespace

void ChatPanel::onInit() {
    buildLists();
    bindControls();
    EventManager::AddModuleListener(events::closeChatBag, {this, &ChatPanel::closeChatBag});
    EventManager::Notify(events::initYmChat);
    // Must follow both steps above: the toggle answers through onTab, which needs the lists and
    // actionMenu_.
    turnOnTab(ChatChannel::assemble);
}

void ChatPanel::buildLists() {
    for (const ChannelRow& channel : MsgPanelType) {
        ChatMsgPanel& list = ChatMsgPanel::create();
        find<Node>("MsgPanelNode").addChild(list);
        list.onInit(channel.id);
        list.hide();
        // The enum value is the index, here and in listOf, so ids must lie below
        // MsgPanelType.size(); at() throws on others.
        lists_.at(static_cast<std::size_t>(channel.id)) = list;
        find<Toggle>(tabPath(channel.id)).setClick(this, &ChatPanel::onTab, channel.id);
    }
}

void ChatPanel::bindControls() {
    find<Button>("close").setClick(this, &ChatPanel::hide);

    Node& row = find<Node>("SendPanel/actionNode");
    input_ = row.find<InputField>("SendInputField");
    row.find<Button>("send").setClick(this, &ChatPanel::onSend);
    row.find<Button>("action").setClick(this, &ChatPanel::onAction);
    Eventer::add(row.find<Node>("voice"), Eventer::PointerDown, {this, &ChatPanel::onVoiceDown});

    actionMenu_ = row.find<Node>("actionBg");
    actionMenu_->find<Button>("emoji").setClick(this, &ChatPanel::onOpenEmoji);
    actionMenu_->find<Button>("bag").setClick(this, &ChatPanel::onOpenBag);
    actionMenu_->find<Button>("pos").setClick(this, &ChatPanel::onSharePosition);
    actionMenu_->find<Button>("setup").setClick(this, &ChatPanel::onSetup);

    for (Node* emoji : find<Node>("EmojiPanel").namedChildren())
        emoji->get<Button>().setClick(this, &ChatPanel::onEmoji, emoji->name());
    closeArea_ = find<Node>("closeEmojiPanel");
    closeArea_->get<Button>().setClick(this, [this] {
        showEmojiPanel(false);
        closeChatBag();
    });
}

void ChatPanel::onShow() {
    // Lets onHide call checkMiniChat only after a real opening, and once for each.
    isOpen_ = true;
    // Level, guild or team may have changed while the window was closed.
    gateInput();
    if (current_) listOf(*current_).recovery();
}

void ChatPanel::onHide() {
    if (current_) listOf(*current_).hide();
    EventManager::Notify(events::clearAutoAudioData);
    showEmojiPanel(false);
    closeChatBag();
    // The mini chat hid to open this window, and is the only way back to it, whoever has closed it.
    if (std::exchange(isOpen_, false)) MainUI::instance().mainUIBtns().checkMiniChat();
}

void ChatPanel::gameClearData() {
    for (const Ref<ChatMsgPanel>& list : lists_) list->gameClearData();
    input_->setText("");
    // Ends on the channel that a fresh login in ChatProxy also selects, so window and model agree
    // even if onTab returns early.
    turnOnTab(ChatChannel::assemble);
}

void ChatPanel::viewTargetChannel(ChatChannel channel) {
    if (rowOf(channel).isOpen) turnOnTab(channel);
}

void ChatPanel::turnOnTab(ChatChannel channel) {
    find<Toggle>(tabPath(channel)).setIsOn(true);
}

void ChatPanel::onTab(ChatChannel channel, bool isOn) {
    // A toggle also reports being turned off. Only the tab turned on counts, and not when it is
    // current already.
    if (!isOn || channel == current_) return;
    actionMenu_->SetActive(false);
    const std::optional<ChatChannel> previous = std::exchange(current_, channel);
    if (previous) listOf(*previous).hide();
    // With the window closed, the list stays hidden and onShow revives it later, so no cells are
    // built in vain.
    if (GetActive()) listOf(channel).recovery();
    // Before gateInput, which asks ChatProxy for the selected channel and would otherwise judge
    // the previous tab.
    ChatProxy::setSelectChannel(channel);
    gateInput();
    showPrivateTips();
    EventManager::Notify(events::closeAutoPlayChannel, previous);
}

void ChatPanel::gateInput() {
    const auto verdict = ChatProxy::checkOpenChat(ChatProxy::getSelectChannel());
    // Before a login there is no verdict, and the row stays as it was.
    if (!verdict) return;
    const bool mayWrite = verdict->refusal.empty();
    find<Node>("SendPanel/actionNode").SetActive(mayWrite);
    find<Node>("SendPanel/infoNode").SetActive(!mayWrite);
    find<Text>("SendPanel/infoNode/Placeholder").setText(verdict->refusal);
}

void ChatPanel::showPrivateTips() {
    const std::optional<ChatPlayer>& partner = ChatProxy::getPrivateData();
    Node& marker = find<Node>("SendPanel/actionNode/privateChatNode");
    marker.SetActive(partner && current_ == ChatChannel::privateChat);
    if (partner) marker.find<Text>("name").setText(partner->name + ":");
}

ChatMsgPanel& ChatPanel::listOf(ChatChannel channel) const {
    return *lists_.at(static_cast<std::size_t>(channel));
}

void ChatPanel::onSend() {
    const std::string text = input_->text();
    if (text.empty()) return;
    input_->setText("");

    const auto to = ChatController::chooseDestination();
    if (!to) return;
    // Tested last, because a pass starts the next wait: testing it before the destination would
    // use up a turn on a message that goes nowhere.
    if (const auto seconds = ChatProxy::checkSendTime())
        return Tip::show(fmt::format("请勿频繁发言({})", *seconds));
    ChatMsg::C_SendChatMsg(to->channel, text, to->channel == ChatChannel::privateChat ? to->targetId : "");
}

void ChatPanel::onVoiceDown(const Pointer& touch) {
    ChatRecordAudioPanel& recorder = ChatRecordAudioPanel::instance();
    if (recorder.recording()) return;
    const auto to = ChatController::chooseDestination();
    if (!to) return;
    // A snapshot taken at the press. On the private channel it needs a partner, or value() in
    // ChatProxy throws.
    const VoiceSendData data = ChatProxy::getSendAudioData(to->channel);
    // Notes the touch before the event goes out, so that a listener that begins recording at once
    // finds pointerId_ and isSend_ set.
    recorder.startRecordAction(touch, find<Node>("SendPanel/actionNode/voice"));
    EventManager::Notify(events::readySendAudioMsg, ChatProxy::getAutioRecv(), data);
}

void ChatPanel::onAction() {
    actionMenu_->SetActive(!actionMenu_->GetActive());
    showEmojiPanel(false);
}

void ChatPanel::onOpenEmoji() {
    actionMenu_->SetActive(false);
    showEmojiPanel(true);
}

void ChatPanel::onEmoji(const std::string& code) {
    // With "hi" in the field and a node named "a1" this gives "hi<a1>", which is six characters;
    // the limit counts characters, not bytes.
    const std::string longer = fmt::format("{}<{}>", input_->text(), code);
    // The field would cut a code that does not fit, and leave half of one.
    if (unicode::characterCount(longer) <= input_->rules().characterLimit) input_->setText(longer);
    showEmojiPanel(false);
}

void ChatPanel::onOpenBag() {
    closeArea_->SetActive(true);
    actionMenu_->SetActive(false);
    // Kept after closing, and added as a child only once; closeChatBag just hides it and clears
    // its data.
    if (!chatBag_) {
        chatBag_ = ChatBagPanel::create();
        addChild(*chatBag_);
    }
    chatBag_->SetActive(true);
    chatBag_->recover();
}

void ChatPanel::onSharePosition() {
    actionMenu_->SetActive(false);
    if (const auto to = ChatController::chooseDestination())
        ChatMsg::C_ChatShowPos(to->channel, to->targetId);
}

void ChatPanel::onSetup() {
    StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN,
                               {.openKey = "systemSet", .tab = voiceSettingsTab});
    actionMenu_->SetActive(false);
}

void ChatPanel::showEmojiPanel(bool show) {
    find<Node>("EmojiPanel").SetActive(show);
    closeArea_->SetActive(show);
}

void ChatPanel::closeChatBag() {
    if (!chatBag_) return;
    chatBag_->closeBagPanel();
    closeArea_->SetActive(false);
    chatBag_->SetActive(false);
    chatBag_->clearData();
}

} // namespace jade
