/*
 * Declares the pooled row for a guild invitation, which takes its record in onInit and gives it
 * back through viewData().
 */
#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/guild/guildInvite/GuildInviteProxy.h"

namespace jade {

/// An invitation to a guild, with its accept button.
class GuildInviteItem : public Cell<GuildInviteItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildInvite/GuildInviteItem";

    void onInit(const GuildInviteRecord& record);
    const GuildInviteRecord& viewData() const { return viewData_; }

private:
    void onAgree() const;

    // The row's own copy, read when the button is clicked, long after onInit.
    GuildInviteRecord viewData_;
};

inline constexpr PoolType<GuildInviteItem> TYPE_GUILD_INVITE_ITEM{"TYPE_GUILD_INVITE_ITEM"};

} // namespace jade
