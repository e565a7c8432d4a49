/*
 * Turns the sender's part of a voice message into a JSON object and back. Write and Read share the
 * six key names, so a key renamed in one must be renamed in the other, or the value is lost on the
 * way.
 */
#include "module/chat/chatVoice/YmCustomMessage.h"

#include "engine/io/Json.h"

namespace jade::YmCustomMessage {

std::string Write(const VoiceSendData& data) {
    return Json(Json::Members{{"chatChannel", static_cast<int>(data.chatChannel)},
                              {"accountId", data.accountId},
                              {"sendName", data.sendName},
                              {"vipLv", data.vipLv},
                              {"guildName", data.guildName},
                              {"teamId", data.teamId}})
        .dump();
}

std::optional<VoiceSendData> Read(std::string_view text) {
    const Json record = Json::parse(text).value_or(Json());
    const std::int64_t channel = record["chatChannel"].asInteger();
    const std::int64_t vipLv = record["vipLv"].asInteger();
    // Both numbers are checked while they are still 64 bits wide, before the casts. A vipLv of
    // 3000000000 does not fit an int and rejects the record, and a channel outside world to nearby
    // never becomes a ChatChannel.
    if (channel < static_cast<int>(ChatChannel::world) || channel > static_cast<int>(ChatChannel::nearby) ||
        !std::in_range<int>(vipLv))
        return std::nullopt;
    return VoiceSendData{.chatChannel = static_cast<ChatChannel>(channel),
                         .sendName = record["sendName"].asString(),
                         .accountId = record["accountId"].asString(),
                         .vipLv = static_cast<int>(vipLv),
                         .guildName = record["guildName"].asString(),
                         .teamId = record["teamId"].asString()};
}

} // namespace jade::YmCustomMessage
