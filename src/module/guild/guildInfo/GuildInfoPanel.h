#pragma once

#include "module/guild/GuildModelView.h"
#include "module/guild/guildInfo/GuildRedBagPanel.h"

namespace jade {

/// The player's own guild: its level, funds and bonus, the notice that the leader edits, donations, leaving,
/// and the way to the red packets.
class GuildInfoPanel : public GuildTabOf<GuildInfoPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildInfoPanel";

    void onInit() override;
    void recovery() override;
    void hide() override;
    void clearData() override;

    /// The amount that the donation field asks for, in money, or none when it holds no whole number from 1
    /// to the most that fits the request.
    static std::optional<std::int64_t> donationOf(std::string_view field);

private:
    void updateGuildInfo();
    void showNoticeCount(std::string_view notice);
    void onEditorInfo();
    void onNoticeEdited();
    void onDonate() const;
    void onRedPack();
    void closeRedBagPanel();

    std::string lastEditInfo_;
    bool save_ = false;
    GuildSideView<GuildRedBagPanel> redBagPanel_;
};

} // namespace jade
