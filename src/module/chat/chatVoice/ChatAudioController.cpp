/*
 * Connects game events to the voice component's callbacks. Login is retried by a timer, then leads
 * to the room; recording is allowed only once the room is entered. Sent and received messages meet
 * in viewAudioMsg, which registers them in ChatAudioProxy and shows them in the chat. Playing goes
 * from readyPlayAudio, through a download if no file is known, to beginPlayAudio and a timer that
 * ends it. The members readySendData_, readyPlayAuido_ and playAudioing_ mark a recording, an
 * awaited download and a playback; while one of them is set, playNextAutoAudio starts nothing.
 */
#include "module/chat/chatVoice/ChatAudioController.h"

#include "Config.h"
#include "engine/core/Log.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/ChatRecordAudioPanel.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/chat/chatVoice/YmCustomMessage.h"
#include "module/misc/Tip.h"
#include "module/team/TeamModel.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "utils/Text.h"
#include "utils/Timer.h"

namespace jade {
namespace {

using Self = ChatAudioController;

constexpr double loginPeriod = 1;
/// The component does not tell when a sound has ended, so a timer stands for that, this much later.
constexpr double pauseAfterMessage = 1;
/// Whatever a peer claims, the game is not silenced for longer.
constexpr int longestMessage = 60;
constexpr auto networkTrouble = "网络异常,请重试~";

// The room is shared by the whole server, so guild and team messages are compared with the hero's
// own guild name or team id. Other channels pass unchecked.
bool isForHero(const VoiceSendData& record) {
    if (record.chatChannel == ChatChannel::guild) return record.guildName == PlayerManager::getGuildName();
    if (record.chatChannel == ChatChannel::team) return record.teamId == TeamModel::getTeamId();
    return true;
}

void viewAudioMsg(const std::string& id, const VoiceSendData& record, const std::string& text, int duration) {
    // The length comes from outside: 75 becomes 60 and -3 becomes 0. The clamped value also sets
    // the playback timer.
    const int seconds = std::clamp(duration, 0, longestMessage);
    // Registering comes first, because a file or a waiting entry means something only for an id
    // that the proxy knows.
    ChatAudioProxy::addAudioDurationData(id, seconds, record.chatChannel);
    ChatProxy::addChatAudioPool({.channel = record.chatChannel,
                                 .sender = {record.accountId, record.sendName, record.vipLv},
                                 .target = record.target,
                                 .msg = text},
                                seconds, id);
}

} // namespace

void ChatAudioController::init() {
    instance().listen();
}

void ChatAudioController::listen() {
    EventManager::AddListener(events::initYmChat, {this, &Self::initYmChat});
    EventManager::AddListener(events::loginYm, {this, &Self::loginYm});
    EventManager::AddListener(events::readySendAudioMsg, {this, &Self::readySendAudioMsg});
    EventManager::AddListener(events::beginSendAudio, {this, &Self::beginSendAudio});
    EventManager::AddListener(events::cancleAudioMsg, {this, &Self::cancleAudioMsg});
    EventManager::AddListener(events::readyPlayAudio, {this, &Self::readyPlayAudio});
    EventManager::AddListener(events::stopPlayAudio, {this, &Self::stopPlayAudio});
    EventManager::AddListener(events::clearAutoAudioData, [] { ChatAudioProxy::clearAutoAudioData(); });
    EventManager::AddListener(events::closeAutoPlayChannel, [](std::optional<ChatChannel> channel) {
        // An empty channel must stop here, since clearAutoAudioData takes it to mean all channels.
        if (channel) ChatAudioProxy::clearAutoAudioData(channel);
    });
}

void ChatAudioController::initYmChat() {
    ymChat_ = YmChat::find();
    // Without a component loginState_ stays false, so recording is refused, and readyPlayAudio
    // returns at once.
    if (!ymChat_) return;
    ymChat_->YmInit(Config::instance().VOICE_KEY, Config::instance().VOICE_SECRET);
    ymChat_->loginCb = {this, &Self::loginCb};
    ymChat_->enterRoomCb = {this, &Self::enterRoomCb};
    ymChat_->readySendAudioCb = {this, &Self::readySendAudioCb};
    ymChat_->beginSendAudioCb = {this, &Self::beginSendAudioCb};
    ymChat_->sendAudioStatusCb = [](int code, const std::string& id) {
        Log::info("voice message {} was sent with code {}", id, code);
    };
    ymChat_->recvMsgCb = {this, &Self::recvMsgCb};
    ymChat_->downAudioCb = {this, &Self::downAudioCb};
    ymChat_->logoutCb = {this, [this] { loginState_ = false; }};
}

void ChatAudioController::gameClearData() {
    Self& self = instance();
    if (ChatRecordAudioPanel* overlay = ChatRecordAudioPanel::ifBuilt()) overlay->stopRecordAudio();
    Timer::remove({&self, &Self::loginYmAction});
    // The login flags are cleared before the logout, so that a late answer to a login or a room
    // entry is ignored. Playback is stopped before the proxy drops its temporary folder, and by
    // stopPlayAudio rather than playAudioOver, so no waiting message starts.
    self.readySendData_.reset();
    self.enterRoomId_.clear();
    self.loginState_ = self.logining_ = self.enterRooming_ = false;
    self.stopPlayAudio();
    if (self.ymChat_) self.ymChat_->YmLogout();
    ChatAudioProxy::gameClearData();
}

void ChatAudioController::duck(bool isDucked) {
    AudioManager::volumeBackground(isDucked ? 0 : 1);
    AudioManager::volumeSound(isDucked ? 0 : 1);
}

// Logging in

void ChatAudioController::loginYm() {
    Timer::add({this, &Self::loginYmAction}, loginPeriod);
}

void ChatAudioController::loginYmAction() {
    const std::optional<std::string> roleId = ymChat_ ? PlayerManager::getRoleId() : std::nullopt;
    // The timer stays in place until both the component and a role id exist; then it removes
    // itself.
    if (!roleId) return;
    Timer::remove({this, &Self::loginYmAction});
    logining_ = true;
    ymChat_->YmLoginChat(*roleId, "");
}

void ChatAudioController::loginCb(int code, const std::string& account) {
    Log::info("voice login of {} ended with code {}", account, code);
    // An answer counts only while its step is awaited, so one that arrives after gameClearData
    // does not enter a room.
    if (code != 0 || !logining_) return;
    // The room is named after the server's address without its dots: "a.b" gives "ab".
    enterRoomId_ = replaceAll(SdkManager::instance().url, ".", "");
    logining_ = false;
    enterRooming_ = true;
    ymChat_->YmEnterRoom(enterRoomId_);
}

void ChatAudioController::enterRoomCb(int code, const std::string& room) {
    Log::info("entering voice room {} ended with code {}", room, code);
    if (code != 0 || !enterRooming_) return;
    ymChat_->YmSetVolume(1);
    loginState_ = true;
    enterRooming_ = false;
}

// Recording

void ChatAudioController::readySendAudioMsg(const VoiceRoute& route, const VoiceSendData& sendData) {
    if (!loginState_) {
        ChatRecordAudioPanel::instance().stopRecordAudio();
        return Tip::show(networkTrouble);
    }
    if (readySendData_) return Tip::show("正在录制语音,请忽频繁操作");
    // Stored before the component is asked, because readySendAudioCb drops an answer that finds no
    // recording.
    readySendData_ = ReadySendData{.sendData = sendData};
    ymChat_->YmReadySendAudioMsg(route.receiver.value_or(enterRoomId_), route.chatType);
}

void ChatAudioController::readySendAudioCb(int code, const std::string& id) {
    // The recording may have been cancelled or released before this answer came.
    if (!readySendData_) return;
    readySendData_->id = id;
    if (code == 0) return ChatRecordAudioPanel::instance().beginRecordAction();
    // Must be cleared before playNextAutoAudio, which does nothing while a recording is held.
    readySendData_.reset();
    ChatRecordAudioPanel::instance().stopRecordAudio();
    Tip::show(networkTrouble);
    playNextAutoAudio();
}

void ChatAudioController::beginSendAudio() {
    // Taking the recording out first lets waiting messages play again, whether or not the send
    // succeeds. Only a send that the component accepts goes into the pending queue.
    std::optional<ReadySendData> recording = std::exchange(readySendData_, {});
    if (!recording) return;
    if (ymChat_->YmBeginSendAudioMsg(YmCustomMessage::Write(recording->sendData)) == 0)
        ChatAudioProxy::pushReadySendData(std::move(*recording));
    else
        Tip::show(networkTrouble);
    playNextAutoAudio();
}

void ChatAudioController::cancleAudioMsg() {
    readySendData_.reset();
    if (ymChat_) ymChat_->YmCancleAudioMessage();
    playNextAutoAudio();
}

void ChatAudioController::beginSendAudioCb(const YmChat::SendResult& result) {
    // The pending entry is used up even when the result is an error. The id is checked because
    // getSavePath makes a file name of it.
    const std::optional<ReadySendData> sent = ChatAudioProxy::popReadySendData(result.requestID);
    if (!sent || result.errorcode != 0 || !YmChat::isSafeId(result.requestID)) return;
    // This order matters: addDownCompleteAudio ignores an id that viewAudioMsg has not registered
    // yet. With the local file stored, the own message plays without a download.
    viewAudioMsg(result.requestID, sent->sendData, result.strText, result.duration);
    ChatAudioProxy::addDownCompleteAudio(result.requestID, result.strAudioPath);
}

// Receiving

void ChatAudioController::recvMsgCb(const std::string& id, const std::string& text,
                                    const std::string& recordText, int duration) {
    if (!PlayerManager::getPlayerData()) return;
    const std::optional<VoiceSendData> record = YmCustomMessage::Read(recordText);
    if (!record || !YmChat::isSafeId(id))
        return Log::warning("解析消息失败[消息id:{}][语音参数:{}]", id, recordText);
    Log::info("voice message {} arrived", id);
    if (!isForHero(*record)) return;

    viewAudioMsg(id, *record, text, duration);
    // The message is already shown by now; the setting decides only whether it plays by itself.
    if (ChatAudioProxy::isCloseChannel(record->chatChannel))
        return Log::info("当前频道没有开启自动播放语音[频道:{}]", static_cast<int>(record->chatChannel));
    // If something is under way the id just waits, and playAudioOver takes it up later.
    ChatAudioProxy::addAutoPlayData(id);
    playNextAutoAudio();
}

// Playing

void ChatAudioController::readyPlayAudio(const std::string& id) {
    if (!ymChat_ || readySendData_) return;
    // Has to come before the new id is set, since it clears the current id and tells the cells to
    // end their effect.
    stopPlayAudio();
    // A clicked message may also be waiting, and would otherwise play a second time.
    ChatAudioProxy::removeAudoPlayData(id);
    ChatAudioProxy::setCurPlayAudioId(id);
    EventManager::Notify(events::playAudioEffect, id);
    if (const auto path = ChatAudioProxy::getAudioPath(id)) return beginPlayAudio(id, *path);

    // Set before the download is requested, because downAudioCb plays only the id that is awaited.
    readyPlayAuido_ = id;
    const std::string savePath = ChatAudioProxy::getSavePath(id);
    // A download that is refused gets no answer.
    if (const int code = ymChat_->YmDownloadAudioFile(id, savePath); code != 0)
        downAudioCb(code, id, savePath);
}

void ChatAudioController::downAudioCb(int code, const std::string& id, const std::string& path) {
    Log::info("the download of voice message {} ended with code {}", id, code);
    // The file is kept even if the player has moved on meanwhile, so a later click needs no new
    // download.
    if (code == 0) ChatAudioProxy::addDownCompleteAudio(id, path);
    if (readyPlayAuido_ != id) return;
    // A failed download counts as a finished message, so the next waiting one gets its turn.
    code == 0 ? beginPlayAudio(id, path) : playAudioOver();
}

void ChatAudioController::beginPlayAudio(const std::string& id, const std::string& path) {
    ymChat_->YmStartPlayAudio(path);
    // A message of 12 seconds ends after 13, one of the longest allowed after 61.
    Timer::once({this, &Self::playAudioOver}, ChatAudioProxy::getAudioDuration(id) + pauseAfterMessage);
    readyPlayAuido_.reset();
    playAudioing_ = true;
    duck(true);
}

void ChatAudioController::stopPlayAudio() {
    // A timer left over from this message would cut off the next one.
    Timer::remove({this, &Self::playAudioOver});
    readyPlayAuido_.reset();
    ChatAudioProxy::setCurPlayAudioId({});
    EventManager::Notify(events::cancelAudioEffect);
    // With only a download awaited, nothing sounds yet, so the component and the volumes are left
    // alone. The flag is set only in beginPlayAudio, which also guarantees that ymChat_ exists
    // below.
    if (!std::exchange(playAudioing_, false)) return;
    ymChat_->YmStopPlayAudio();
    duck(false);
}

void ChatAudioController::playAudioOver() {
    stopPlayAudio();
    playNextAutoAudio();
}

void ChatAudioController::playNextAutoAudio() {
    if (playAudioing_ || readyPlayAuido_ || readySendData_) return;
    // A refused download leads back here through playAudioOver. Each round takes at least one id
    // off the queue, so the chain ends.
    if (const auto id = ChatAudioProxy::getAutoPlayData()) readyPlayAudio(*id);
}

} // namespace jade
