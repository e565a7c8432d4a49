#pragma once

#include "engine/core/Context.h"
#include "wire/ServerMessages.h"

namespace jade {

using GuildInviteRecord = server::guildInviteList::InviteListEntry;

/// The invitations to guilds that the player has, in the server's order.
class GuildInviteProxy : public Singleton<GuildInviteProxy> {
public:
    static void setInviteDatas(std::vector<GuildInviteRecord> data);
    static bool isExistInviteData() { return getInviteDataLen() > 0; }
    static std::size_t getInviteDataLen();
    /// From 1; null past the end.
    static const GuildInviteRecord* getInviteDataByIndex(std::size_t index);
    /// True until the first list since start or logout.
    static bool getIsFirstInviteData();
    static void gameClearData();

private:
    std::vector<GuildInviteRecord> inviteDatas_;
    bool isFirstInviteData_ = true;
};

} // namespace jade
