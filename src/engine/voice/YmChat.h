#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <string>

namespace jade {

/// The platform's voice chat: it records, carries, transcribes and plays voice messages. Whoever builds the
/// client hands one in; a client without one has no voice chat.
///
/// Requests are answered through the callbacks, never before the request has returned. A code of 0 is
/// success.
class YmChat : public Object {
public:
    enum class ChatType { Private = 1, Room = 2 };

    struct SendResult {
        int errorcode = 0;
        std::string requestID;
        std::string strText; ///< What was recognised.
        int duration = 0;    ///< In seconds.
        std::string strAudioPath;
    };

    /// The one that was handed in, or null.
    static YmChat* find() { return Context::current().find<YmChat>(); }
    /// Whether a message's id is fit to name a file: only letters, digits, "-" and "_".
    static bool isSafeId(std::string_view id);

    /// Delivers the answers that are due. It is called once a frame.
    virtual void poll() {}

    virtual void YmInit(const std::string& key, const std::string& secret) = 0;
    virtual void YmLoginChat(const std::string& account, const std::string& password) = 0;
    virtual void YmEnterRoom(const std::string& roomId) = 0;
    virtual void YmLogout() = 0;
    virtual void YmSetVolume(float volume) = 0;

    /// Starts to record, for an account or for a room.
    virtual void YmReadySendAudioMsg(const std::string& receiver, ChatType chatType) = 0;
    /// Stops recording and sends. The text travels with the message.
    virtual int YmBeginSendAudioMsg(const std::string& recordText) = 0;
    virtual void YmCancleAudioMessage() = 0;

    virtual int YmDownloadAudioFile(const std::string& id, const std::string& savePath) = 0;
    /// Nothing tells when the sound has ended.
    virtual void YmStartPlayAudio(const std::string& path) = 0;
    virtual void YmStopPlayAudio() = 0;

    /// A code, and the account, the room, or the id of the message that is being recorded or was sent.
    Callback<int, const std::string&> loginCb, enterRoomCb, readySendAudioCb, sendAudioStatusCb;
    Callback<const SendResult&> beginSendAudioCb;
    /// The message's id, the recognised text, the text that travelled with it, and its seconds.
    Callback<const std::string&, const std::string&, const std::string&, int> recvMsgCb;
    /// A code, the message's id, and its file.
    Callback<int, const std::string&, const std::string&> downAudioCb;
    Callback<> logoutCb;
};

} // namespace jade
