#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "module/guild/GuildEvents.h"
#include "module/team/TeamEvents.h"

#include <optional>

namespace jade {

class ObjMonster;
struct MonsterRow;

/// The frame of the boss that is targeted, in the place of the activity bar: its portrait, name and level,
/// who owns its drop, its health and what it may drop. The owner is green when he is on the player's side
/// (his guild, his team or himself) and red otherwise.
class bossHead : public Window<bossHead> {
public:
    static constexpr auto uiPath = "UI/Prefab/BossHead/BossHead";
    static constexpr auto shownOn = UILayer::mainUILayer;

    /// The boss in the frame, if there is one.
    static std::optional<std::int64_t> id();
    /// Shows the frame of the last boss; one without a boss hides again at once.
    static void show();
    /// Forgets the boss, so that its health no longer counts.
    static void clearId();
    static void hideUI();
    /// `ownerName` is the player whom the boss's drop belongs to, or empty.
    static void updateInfo(std::int64_t id, std::string_view ownerName, const ObjMonster& monster);
    /// Comes for every monster; only the one in the frame counts.
    static void monsterHp(std::int64_t id, std::int64_t maxHp, std::int64_t hp);

private:
    void onShow() override;
    void onHide() override;
    void redraw();
    void drawHealth();
    bool isOnPlayersSide(std::string_view name) const;

    std::optional<std::int64_t> id_;
    std::string ownerName_, monsterId_;
    std::int64_t hp_ = 0, maxHp_ = 0;
    std::vector<server::GuildMemberRecord> guildMembers_;
    std::vector<TeamListEntry> teamMembers_;
    CellList<Grid> drops_{TYPE_GRID};
};

} // namespace jade
