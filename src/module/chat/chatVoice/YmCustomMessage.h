#pragma once

#include "module/chat/chatVoice/VoiceSendData.h"

/// The text that travels with a voice message, and says who sent it on which channel.
namespace jade::YmCustomMessage {

/// The private partner is left out.
std::string Write(const VoiceSendData& data);
/// Nothing for a text that is no such record, or that names a channel on which nobody can speak.
std::optional<VoiceSendData> Read(std::string_view text);

} // namespace jade::YmCustomMessage
