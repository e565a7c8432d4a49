#pragma once

/// Makes the trackers of the guild's boss and bonfire as the hero enters their maps, and removes them, with
/// what they counted, as the hero leaves for a map of another kind.
namespace jade::GuildActivityController {

/// Subscribes the four events, for the life of the client.
void load();

void enterGuildBossScene();
void enterGuildFireScene();
void clearGuildBossScene();
void clearGuildFireScene();

} // namespace jade::GuildActivityController
