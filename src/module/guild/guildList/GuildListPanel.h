#pragma once

#include "module/guild/GuildModelView.h"
#include "module/guild/guildList/GuildListItem.h"
#include "module/guild/guildList/GuildPages.h"

namespace jade {

/// The guild window's tab of every guild of the server, without buttons.
class GuildListPanel : public GuildTabOf<GuildListPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildListPanel";

    void onInit() override;
    void recovery() override;
    void hide() override;
    void clearData() override;

private:
    void updateGuildList();

    std::unique_ptr<GuildPages<GuildListItem>> pages_;
};

} // namespace jade
