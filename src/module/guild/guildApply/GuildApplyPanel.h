#pragma once

#include "component/Window.h"
#include "module/guild/guildApply/GuildApplyItem.h"
#include "module/guild/guildList/GuildPages.h"

namespace jade {

class GuildApplyCreatePanel;

/// Every guild of the server, for a player who has none: apply to one, or found one. It asks for the list
/// when it is built, and lives until it is closed by its own button or the player joins a guild.
class GuildApplyPanel : public Window<GuildApplyPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/ApplyGuildPanel";

    /// Stops the making of rows and the listening, before the window is destroyed.
    void clearData();

private:
    void onInit() override;

    void addRow(GuildApplyItem& row);
    void updateGuildList();
    void updateGuildApplyState(const std::string& guildName);
    void onCreate();

    std::unique_ptr<GuildPages<GuildApplyItem>> pages_;
    std::map<std::string, Ref<GuildApplyItem>, std::less<>> items_;
    Ref<GuildApplyCreatePanel> createPanel_;
};

} // namespace jade
