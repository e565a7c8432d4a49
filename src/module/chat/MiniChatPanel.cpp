/*
 * Feeds new chat messages one by one into a small box and starts voice recordings from its
 * buttons. A notification wakes timeAction, which takes a message from ChatProxy and keeps a timer
 * going until a tick finds none left. The fold switch animates the height and sets recordState_,
 * which decides whether a press on a voice button records or only moves that button to the front.
 * Opening the full chat snaps the box to its folded height before hiding it.
 */
#include "module/chat/MiniChatPanel.h"

#include "component/Widgets.h"
#include "engine/ui/Eventer.h"
#include "manager/EventManager.h"
#include "module/chat/ChatCellList.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/ChatRecordAudioPanel.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/misc/Tip.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

constexpr double dripPeriod = 1;
constexpr float unfoldY = 202;
constexpr double fullFoldTime = 0.25;

} // namespace

void MiniChatPanel::onInit() {
    frame_ = find<Node>("miniChatNode");
    // Read before anything resizes the frame, since every later fold returns to this height.
    baseY_ = frame_->getSize().y;
    cells_ = frame_->find<Node>("ChatMsgPanel")
                 .addComponent<ChatCellList>(ChatProxy::maxMiniMsgTotal, ChatCellList::Shows::wholeMessages);
    frame_->find<Button>("ChatMsgPanel/Viewport").setClick(this, &MiniChatPanel::onOpenChatClick);
    frame_->find<Toggle>("switch").setClick(this, &MiniChatPanel::switchClick);
    for (const ChatChannel channel : {ChatChannel::world, ChatChannel::team, ChatChannel::guild})
        Eventer::add(voiceButton(channel), Eventer::PointerDown,
                     {this, &MiniChatPanel::onVoiceDown, channel});
    EventManager::AddModuleListener(events::viewNewMsg, {this, &MiniChatPanel::viewNewMsg});
    // Builds the chat window, hidden: the voice buttons need the component that it carries.
    EventManager::Notify(events::closeChatPanel);
}

void MiniChatPanel::onShow() {
    // viewNewMsg does nothing while the box is hidden, so what came in meanwhile is fetched here.
    viewNewMsg();
}

void MiniChatPanel::onHide() {
    Timer::remove({this, &MiniChatPanel::timeAction});
}

void MiniChatPanel::gameClearData() {
    immeRecoverNormal();
    cells_->clear();
}

void MiniChatPanel::viewNewMsg() {
    // A timer that is still set means that a message was added less than a period ago; the new one
    // then waits for the tick, or a burst would appear all at once.
    if (node().isShown() && !Timer::has({this, &MiniChatPanel::timeAction})) timeAction();
}

// The first message after a pause appears at once. The timer is set even if no other message
// waits, so one that comes half a second later still keeps the distance; only a tick without a
// message removes it.
void MiniChatPanel::timeAction() {
    const ChatMsgPtr message = ChatProxy::nextMiniMsg();
    if (!message) return Timer::remove({this, &MiniChatPanel::timeAction});
    Timer::add({this, &MiniChatPanel::timeAction}, dripPeriod);
    cells_->add(*message);
}

void MiniChatPanel::switchClick(bool unfold) {
    frame_->find<Node>("switch/Background/CheckmarkOpen").SetActive(!unfold);
    recordState_ = !unfold;
    const float from = frame_->getSize().y, to = unfold ? unfoldY : baseY_;
    // Starts from the present height, so a switch in mid-movement does not jump, and scales the
    // time to keep the speed: half the way takes 0.125 s.
    Tweener::add(fullFoldTime * std::abs(to - from) / (unfoldY - baseY_),
                 {this, &MiniChatPanel::changSizeCb, from, to}, {cells_.get(), &ChatCellList::scrollBottom},
                 Tweener::LINEAR);
}

void MiniChatPanel::changSizeCb(float from, float to, float rate) {
    frame_->setSize(Vertical, std::lerp(from, to, rate));
}

void MiniChatPanel::immeRecoverNormal() {
    // The movement has to end first, or its next step would overwrite the height set below.
    Tweener::remove(this, &MiniChatPanel::changSizeCb);
    frame_->setSize(Vertical, baseY_);
    cells_->scrollBottom();
}

void MiniChatPanel::onOpenChatClick() {
    immeRecoverNormal();
    hide();
    EventManager::Notify(events::openChatPanel);
}

Node& MiniChatPanel::voiceButton(ChatChannel channel) const {
    return frame_->find<Node>("audioList").find<Node>(rowOf(channel).menuName);
}

void MiniChatPanel::onVoiceDown(ChatChannel channel, const Pointer& touch) {
    recordState_ ? recordAudio(channel, touch) : voiceButton(channel).setSiblingIndex(0);
}

// Without a verdict nothing happens at all, while a refusal is shown as a tip. A second finger
// cannot take over a recording that already follows another touch.
void MiniChatPanel::recordAudio(ChatChannel channel, const Pointer& touch) {
    const auto verdict = ChatProxy::checkOpenChat(channel);
    if (!verdict) return;
    if (!verdict->refusal.empty()) return Tip::show(verdict->refusal);
    ChatRecordAudioPanel& recorder = ChatRecordAudioPanel::instance();
    if (recorder.recording()) return;
    // The recorder gets its touch before the event goes out, so a listener that begins to record
    // at once finds it ready.
    recorder.startRecordAction(touch, voiceButton(channel));
    EventManager::Notify(events::readySendAudioMsg, VoiceRoute{}, ChatProxy::getSendAudioData(channel));
}

} // namespace jade
