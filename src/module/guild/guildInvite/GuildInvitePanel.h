#pragma once

#include "component/Window.h"
#include "module/guild/GuildRows.h"
#include "module/guild/guildInvite/GuildInviteItem.h"

namespace jade {

/// The invitations to guilds that the player has. It asks for them at each showing, and is kept once built.
class GuildInvitePanel : public Window<GuildInvitePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildInvite/GuildInvitePanel";

    int inviteTotal() const { return inviteTotal_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void clearRows();
    void updateGuildInvite();
    void addRow(GuildInviteItem& row, int number, bool more);
    void removeInviteItem(const std::string& inviteName);
    void onAllRepulse();

    GuildRows<GuildInviteItem> rows_{TYPE_GUILD_INVITE_ITEM};
    std::map<std::string, Ref<GuildInviteItem>, std::less<>> inviteItems_;
    int inviteTotal_ = 0;
};

} // namespace jade
