#pragma once

#include "store/Enums.h"
#include "wire/Records.h"

#include <optional>
#include <string_view>

namespace jade {

/// The character that is logged in. Only the server's messages change it.
struct PlayerRecord {
    std::string roleId;
    std::string name;
    int level = 0;
    std::int64_t exp = 0;
    Sex sex = SEX_MAN;
    Job job = JOB_WARRIOR;
    int vipLv = 0;
    std::int64_t zhuan = 0; ///< Rebirths.

    /// Gold is bought with top-ups; money is earned in play.
    std::int64_t gold = 0, bindGold = 0, money = 0, bindMoney = 0;
    /// The amount of the currency whose field a shop row names ("gold", "bindMoney" ...); 0 for another name.
    std::int64_t currency(std::string_view field) const {
        if (field == "gold") return gold;
        if (field == "bindGold") return bindGold;
        if (field == "money") return money;
        if (field == "bindMoney") return bindMoney;
        return 0;
    }
    /// The furnace's materials: for shield, blood talisman, soul bead, gem and jade.
    std::int64_t debrisHuDun = 0, debrisXueFu = 0, debrisHunZhu = 0, debrisBaoShi = 0, debrisJade = 0;
    std::int64_t digsscore = 0;

    std::string guildName;
    int guildLv = 0; ///< 0 without a guild.
    GuildOffice guildOffice = GuildOffice::None;

    std::int64_t serverTimeDiffer = 0; ///< The local clock minus the server's, in seconds.
    std::optional<std::int64_t> createTime;
    std::optional<AttrBlock> roleAttr; ///< Absent until the first attribute message after each login.

    std::vector<std::string> shizhuangList; ///< The fashion pieces that are worn.
    int shizhuanstate = 0;                  ///< 1 when they are shown.
    int wingId = 0;

    /// The runs left and the daily allowance: of the daily dungeon, and of defending the city.
    int taskFuBenNum = 0, taskFuBenTotalNum = 0;
    int swlcNum = 0, swlcTotalNum = 0;
};

} // namespace jade
