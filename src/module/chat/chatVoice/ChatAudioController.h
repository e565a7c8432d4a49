#pragma once

#include "engine/voice/YmChat.h"
#include "module/chat/chatVoice/ChatAudioProxy.h"

namespace jade {

/// The client's side of voice chat: logging in to the component, recording, showing what arrives, and playing
/// one message at a time.
///
/// There is one room for each game server. A private message goes to its partner; all others go to the room,
/// and each receiver drops those of other guilds and teams.
class ChatAudioController : public Singleton<ChatAudioController> {
public:
    /// Starts to listen.
    static void init();
    static void gameClearData();
    /// Silences the music and the sounds while a voice is recorded or played, or brings them back.
    static void duck(bool isDucked);

private:
    void listen();
    void initYmChat();

    void loginYm();
    void loginYmAction();
    void loginCb(int code, const std::string& account);
    void enterRoomCb(int code, const std::string& room);

    void readySendAudioMsg(const VoiceRoute& route, const VoiceSendData& sendData);
    void readySendAudioCb(int code, const std::string& id);
    void beginSendAudio();
    void cancleAudioMsg();
    void beginSendAudioCb(const YmChat::SendResult& result);

    void recvMsgCb(const std::string& id, const std::string& text, const std::string& recordText,
                   int duration);

    void readyPlayAudio(const std::string& id);
    void downAudioCb(int code, const std::string& id, const std::string& path);
    void beginPlayAudio(const std::string& id, const std::string& path);
    /// Ends the playback or the download that is under way, and starts no other.
    void stopPlayAudio();
    void playAudioOver();
    void playNextAutoAudio();

    Ref<YmChat> ymChat_; ///< From the chat window's first build on, if the client has one.
    std::string enterRoomId_;
    bool logining_ = false, enterRooming_ = false;
    bool loginState_ = false; ///< Logged in, and inside the room.

    std::optional<ReadySendData> readySendData_; ///< The recording that is under way.
    std::optional<std::string> readyPlayAuido_;  ///< The message whose download is awaited.
    bool playAudioing_ = false;
};

} // namespace jade
