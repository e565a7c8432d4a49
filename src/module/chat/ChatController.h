#pragma once

#include "module/chat/ChatChannel.h"

#include <optional>
#include <string>

/// The ways into the chat from other features, and what the chat's windows share.
namespace jade::ChatController {

/// Starts to listen.
void init();

struct Destination {
    ChatChannel channel;
    std::string targetId; ///< The private partner's role id, whatever the channel; "0" for nobody.
};
/// Where the chat window's selected tab sends to. None, with a toast, for a private chat with nobody.
std::optional<Destination> chooseDestination();

} // namespace jade::ChatController
