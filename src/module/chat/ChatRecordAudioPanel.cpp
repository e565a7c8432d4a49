/*
 * Follows one touch from press to release and decides whether the voice message is sent.
 * startRecordAction notes the touch, and beginRecordAction opens the panel and starts the
 * countdown. Release or the end of the countdown leads to finish, which stops the recording and
 * raises beginSendAudio or cancleAudioMsg.
 */
#include "module/chat/ChatRecordAudioPanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/ui/Eventer.h"
#include "manager/EventManager.h"
#include "module/chat/chatVoice/ChatAudioController.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/misc/Tip.h"
#include "utils/Text.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr int maxTime = 20;
constexpr double counterStep = 1.03;
constexpr double shortestHold = 1;
constexpr float cancelDistance = 200;

} // namespace

void ChatRecordAudioPanel::onInit() {
    UISprite::playOn(find<Node>("effectNode"), "UI/Effect/10058");
}

void ChatRecordAudioPanel::startRecordAction(const Pointer& touch, Node& button) {
    pointerId_ = touch.id;
    baseY_ = touch.position.y;
    isSend_ = true;
    // The touch above is taken anew at each press, but the handlers are added once per button, or
    // each release would call finish twice.
    if (std::ranges::any_of(monitors_, [&](const Ref<Node>& each) { return each == &button; })) return;
    monitors_.emplace_back(button);
    Eventer::add(button, Eventer::Drag, {this, &ChatRecordAudioPanel::onDrag});
    Eventer::add(button, Eventer::PointerUp, {this, &ChatRecordAudioPanel::onPointerUp});
}

void ChatRecordAudioPanel::beginRecordAction() {
    EventManager::Notify(events::stopPlayAudio);
    ChatAudioController::duck(true);
    show();
    updateState();
    beginTime_ = Timer::now();
    timeTotal_.start(maxTime, {this, &ChatRecordAudioPanel::updateTime},
                     {this, &ChatRecordAudioPanel::finish}, counterStep);
}

void ChatRecordAudioPanel::stopRecordAudio() {
    pointerId_.reset();
    // beginTime_ is set only while recording, so a second call finds nothing, and duck(false) and
    // hide run once for each start.
    if (!std::exchange(beginTime_, {})) return;
    timeTotal_.stop();
    ChatAudioController::duck(false);
    hide();
}

void ChatRecordAudioPanel::onDrag(const Pointer& touch) {
    if (touch.id != pointerId_) return;
    // Pressed at 100, a touch at 300 still sends and one at 301 cancels; sliding back makes it
    // send again.
    isSend_ = touch.position.y - baseY_ <= cancelDistance;
    updateState();
}

void ChatRecordAudioPanel::onPointerUp(const Pointer& touch) {
    if (touch.id == pointerId_) finish();
}

void ChatRecordAudioPanel::finish() {
    // Worked out before stopRecordAudio clears beginTime_. A release before recording has begun
    // counts as too short.
    const bool isTooShort = !beginTime_ || Timer::now() - *beginTime_ < shortestHold;
    // First, as a message that has waited for the recording may start to play at once.
    stopRecordAudio();
    if (isTooShort) Tip::show("说话时间太短,请重新尝试~");
    EventManager::Notify(isSend_ && !isTooShort ? events::beginSendAudio : events::cancleAudioMsg);
}

void ChatRecordAudioPanel::updateTime(std::int64_t secondsLeft) {
    find<Text>("recordTrumpetBg/sec").setText(fmt::format("{}\"", secondsLeft));
}

void ChatRecordAudioPanel::updateState() {
    find<Text>("state").setText(isSend_ ? colored("正在录音", "FFFFFFFF") : colored("取消录音", "FF0000FF"));
}

} // namespace jade
