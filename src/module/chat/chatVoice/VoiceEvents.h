#pragma once

#include "manager/Event.h"
#include "module/chat/ChatChannel.h"

#include <optional>
#include <string>

namespace jade {

struct VoiceRoute;
struct VoiceSendData;

namespace events {

/// The chat window, which carries the voice component, has been built.
inline constexpr Event<> initYmChat{"[ChatVoiceController]initYmChat"};
/// The game server has answered a login.
inline constexpr Event<> loginYm{"[ChatVoiceController]loginYm"};
/// A voice button went down.
inline constexpr Event<VoiceRoute, VoiceSendData> readySendAudioMsg{"[ChatVoiceController]readySendAudioMsg"};
/// It was released, to send the recording or to drop it.
inline constexpr Event<> beginSendAudio{"[ChatVoiceController]beginSendAudio"};
inline constexpr Event<> cancleAudioMsg{"[ChatVoiceController]cancleAudioMsg"};
inline constexpr Event<> stopPlayAudio{"[ChatVoiceController]stopPlayAudio"};
/// The play button of the voice message with this id was clicked.
inline constexpr Event<std::string> readyPlayAudio{"[ChatVoiceController]readyPlayAudio"};
/// No waiting message is to be played by itself any more.
inline constexpr Event<> clearAutoAudioData{"[ChatVoiceController]clearAutoAudioData"};
/// The same for one channel: the tab that was left (none at first), or the one that was switched off.
inline constexpr Event<std::optional<ChatChannel>> closeAutoPlayChannel{
    "[ChatVoiceController]closeAutoPlayChannel"};

/// The message with this id is about to be played.
inline constexpr Event<std::string> playAudioEffect{"[ChatItemAudio]playAudioEffect"};
/// No message is being played any more.
inline constexpr Event<> cancelAudioEffect{"[ChatItemAudio]cancelAudioEffect"};

} // namespace events
} // namespace jade
