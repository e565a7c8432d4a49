#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "engine/io/Files.h"
#include "module/chat/chatVoice/VoiceSendData.h"

#include <deque>

namespace jade {

/// A recording, from the press of the button until the component has sent it.
struct ReadySendData {
    VoiceSendData sendData;
    std::optional<std::string> id; ///< None until the component has confirmed the start.
};

/// What is known of the latest voice messages, and which of them wait to be played.
class ChatAudioProxy : public Singleton<ChatAudioProxy> {
public:
    /// Several times what the chat's lists can show. Beyond it, the oldest message is forgotten.
    static constexpr std::size_t maxKnownMessages = 1000;

    ChatAudioProxy();

    static void pushReadySendData(ReadySendData recording);
    /// The send with this id, if it is pending. Those before it will never be answered, and are dropped.
    static std::optional<ReadySendData> popReadySendData(const std::string& id);

    static void addAudioDurationData(const std::string& id, int time, ChatChannel channel);
    /// In seconds; 0 for a message that is not known.
    static int getAudioDuration(const std::string& id);
    /// Where a message is saved when it is downloaded: in a temporary folder that goes with the login.
    static std::string getSavePath(const std::string& id);
    /// The first file that a message is given stays its file.
    static void addDownCompleteAudio(const std::string& id, std::string path);
    static std::optional<std::string> getAudioPath(const std::string& id);

    /// Whether the player has turned off playing the channel's messages by themselves.
    static bool isCloseChannel(ChatChannel channel);
    static void addAutoPlayData(std::string id) { instance().waiting_.push_back(std::move(id)); }
    /// Takes the message that has waited longest, skipping those whose channel has been turned off since.
    static std::optional<std::string> getAutoPlayData();
    static void removeAudoPlayData(const std::string& id) { std::erase(instance().waiting_, id); }
    /// Drops the waiting messages of a channel, or else all.
    static void clearAutoAudioData(std::optional<ChatChannel> channel = {});

    /// The message whose cells show that it plays.
    static void setCurPlayAudioId(std::optional<std::string> id) {
        instance().curPlayAudioId_ = std::move(id);
    }
    static bool isCurPlayAudio(const std::string& id) { return instance().curPlayAudioId_ == id; }

    static void gameClearData();

private:
    struct Known {
        int time = 0;
        ChatChannel channel = ChatChannel::assemble;
        std::optional<std::string> path;
    };

    static Known known(const std::string& id);
    void forgetOldest();

    std::deque<ReadySendData> pendingSends_;
    StringMap<Known> known_;
    std::deque<std::string> arrivals_; ///< The keys of `known_`, oldest first.
    std::deque<std::string> waiting_;
    std::optional<std::string> curPlayAudioId_;
    std::optional<files::TemporaryFolder> cache_;
};

} // namespace jade
