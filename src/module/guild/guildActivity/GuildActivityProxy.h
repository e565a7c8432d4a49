#pragma once

#include "engine/core/Context.h"
#include "engine/core/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

/// What the server last said of the guild's boss and bonfire, and the trackers on their maps.
class GuildActivityProxy : public Singleton<GuildActivityProxy> {
public:
    struct BossData {
        std::string monsterId;
        int btnState = 0; ///< 1 while the boss can be called.
    };
    struct BossMiniData {
        bool hasKill = false;
        std::int64_t secLeft = 0;
    };
    struct FireMiniData {
        std::int64_t exp = 0;
        int wineLeft = 0;
        int wineCap = 0;
        std::int64_t secLeft = 0;
    };

    static void setGuildBossData(std::string monsterId, int btnState);
    static const BossData* getBossData();
    static bool isExistBossData() { return getBossData() != nullptr; }
    static void clearBossData();
    /// Empty, empty and (0, 0) for a monster that no table has.
    static std::string getBossBody(std::string_view monsterId);
    static std::vector<std::string> getBossDrop(std::string_view monsterId);
    static Vec2 getMonsterOffsetPos(std::string_view monsterId);
    /// The price of calling the boss at the player's guild level; none for a level without a row.
    static std::optional<std::int64_t> getBossNeedMoney();

    /// The wines that the bonfire's brewer makes, the weakest first.
    static constexpr std::array<std::string_view, 3> wines{"item_jiu1", "item_jiu2", "item_jiu3"};

    static void setGuildFireTotal(int cntLeft, int cntAll);
    static int getGuildFireTotal() { return instance().guildFireTotal_; }
    static int getPropMaxCap() { return instance().propMaxCap_; }

    /// A count that is running goes on: the seconds are taken only when none are held.
    static void setBossMiniViewData(bool hasKill, std::int64_t secLeft);
    static const BossMiniData* getBossMiniViewData();
    static void setBossMiniViewTime(std::int64_t secLeft);
    static void setFireMiniViewData(std::int64_t exp, int wineLeft, int wineCap, std::int64_t secLeft);
    static const FireMiniData* getFireMiniViewData();
    static void setFireMiniViewTime(std::int64_t secLeft);
    /// The tracker of that map has gone: what it counted goes with it.
    static void clearBossMiniViewData() { instance().bossMini_.reset(); }
    static void clearFireMiniViewData() { instance().fireMini_.reset(); }
    /// At logout.
    static void gameClearData();

private:
    std::optional<BossData> boss_;
    int guildFireTotal_ = 0;
    int propMaxCap_ = 0;
    std::optional<BossMiniData> bossMini_;
    std::optional<FireMiniData> fireMini_;
};

} // namespace jade
