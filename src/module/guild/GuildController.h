#pragma once

#include <string>

/// The player menu of a member, and the two warehouse buttons of the item tips.
namespace jade::GuildController {

/// Subscribes the three events, for the life of the client.
void load();

/// Opens the player menu of the member with this role id, with the actions that the player's office allows.
void showPlayerMenu(const std::string& id);

} // namespace jade::GuildController
