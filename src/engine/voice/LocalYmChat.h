#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/voice/YmChat.h"

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace jade {

/// A stand-in for the platform's voice chat, between the clients on one machine. It recognises no text.
///
/// The clients share a folder. A message is ID.wav and then ID.json, which says whom it is for; each client
/// looks for new ones a few times a second. Messages are removed after a day.
class LocalYmChat final : public YmChat {
public:
    explicit LocalYmChat(std::filesystem::path exchange) : exchange_(std::move(exchange)) {}

    void poll() override;

    void YmInit(const std::string&, const std::string&) override {}
    void YmLoginChat(const std::string& account, const std::string& password) override;
    void YmEnterRoom(const std::string& roomId) override;
    void YmLogout() override;
    void YmSetVolume(float volume) override { speaker().setVolume(volume); }

    void YmReadySendAudioMsg(const std::string& receiver, ChatType chatType) override;
    int YmBeginSendAudioMsg(const std::string& recordText) override;
    void YmCancleAudioMessage() override { recording_.reset(); }

    int YmDownloadAudioFile(const std::string& id, const std::string& savePath) override;
    void YmStartPlayAudio(const std::string& path) override;
    void YmStopPlayAudio() override { speaker().stop(); }

private:
    struct Recording {
        std::string id, receiver;
        ChatType chatType = ChatType::Room;
        double startedAt = 0;
        Microphone microphone;
    };

    /// Made on first use, when the sound device has been chosen.
    AudioSource& speaker() { return speaker_ ? *speaker_ : speaker_.emplace(); }
    std::filesystem::path soundOf(const std::string& id) const { return exchange_ / (id + ".wav"); }
    std::filesystem::path envelopeOf(const std::string& id) const { return exchange_ / (id + ".json"); }
    std::vector<std::filesystem::path> listFiles() const;
    /// Oldest first.
    std::set<std::string> listMessages() const;
    void removeOldMessages() const;
    void receive(const std::string& id);

    std::filesystem::path exchange_;
    std::string account_;
    std::optional<std::string> room_;
    std::set<std::string> seen_;
    double nextLook_ = 0;
    std::unique_ptr<Recording> recording_;
    std::optional<AudioSource> speaker_;
    std::vector<std::function<void()>> answers_;
};

} // namespace jade
