#pragma once

namespace jade {

/// The way into guilds: at start-up it loads the guild's messages and hears the events that open and close
/// its windows. The guild window and the application window are destroyed when they close, so that each
/// opening builds them anew and asks again.
class GuildFacade {
public:
    static void init();

    /// The guild window for a member, and the application window for anyone else.
    static void openGuild();
    static void openApplyEnterList();
    static void openGuildInvite();
    static void closeGuildInvite();
    static void closeApplyPanel();
    static void closeGuildPanel();
    static void gameClearData();
};

} // namespace jade
