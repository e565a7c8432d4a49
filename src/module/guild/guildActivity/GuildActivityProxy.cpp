/*
 * Holds the latest state of the guild's boss and bonfire for the tabs and for the trackers on
 * their maps, and looks up the boss's looks, drops and price in the tables. Server answers replace
 * what is held, except that a tracker's remaining seconds survive while they are above zero. The
 * trackers write their own count back through the two time setters.
 */
#include "module/guild/guildActivity/GuildActivityProxy.h"

#include "common/CreatureTables.h"
#include "module/guild/GuildTables.h"
#include "store/PlayerManager.h"

namespace jade {

void GuildActivityProxy::setGuildBossData(std::string monsterId, int btnState) {
    instance().boss_ = BossData{std::move(monsterId), btnState};
}

const GuildActivityProxy::BossData* GuildActivityProxy::getBossData() {
    const auto& boss = instance().boss_;
    return boss ? &*boss : nullptr;
}

void GuildActivityProxy::clearBossData() {
    instance().boss_.reset();
}

std::string GuildActivityProxy::getBossBody(std::string_view monsterId) {
    const auto row = excel::Monster.find(monsterId);
    return row ? row->body : "";
}

std::vector<std::string> GuildActivityProxy::getBossDrop(std::string_view monsterId) {
    const auto row = excel::Monster.find(monsterId);
    return row ? row->drop : std::vector<std::string>{};
}

Vec2 GuildActivityProxy::getMonsterOffsetPos(std::string_view monsterId) {
    const auto row = excel::Monster.find(monsterId);
    return row ? Vec2(row->offsetPos.x, row->offsetPos.y) : Vec2(0, 0);
}

std::optional<std::int64_t> GuildActivityProxy::getBossNeedMoney() {
    const auto row = excel::guild::lv.findOrLog(PlayerManager::player().guildLv);
    return row ? std::optional(row->moneyNeed) : std::nullopt;
}

// Despite its name, guildFireTotal_ holds what is left and propMaxCap_ the full number: 3 left of
// 10 are stored as 3 and 10.
void GuildActivityProxy::setGuildFireTotal(int cntLeft, int cntAll) {
    instance().guildFireTotal_ = cntLeft;
    instance().propMaxCap_ = cntAll;
}

void GuildActivityProxy::setBossMiniViewData(bool hasKill, std::int64_t secLeft) {
    auto& held = instance().bossMini_;
    // With 40 seconds held, an answer of 38 leaves 40 in place; with nothing or 0 held, 38 is
    // taken. The kill flag is always the new one.
    const std::int64_t seconds = held && held->secLeft > 0 ? held->secLeft : secLeft;
    held = BossMiniData{hasKill, seconds};
}

const GuildActivityProxy::BossMiniData* GuildActivityProxy::getBossMiniViewData() {
    const auto& held = instance().bossMini_;
    return held ? &*held : nullptr;
}

void GuildActivityProxy::setBossMiniViewTime(std::int64_t secLeft) {
    // Without held data the time is dropped, so a late tick after the tracker has gone cannot
    // bring an entry back and block the next visit's seconds.
    if (auto& held = instance().bossMini_) held->secLeft = secLeft;
}

void GuildActivityProxy::setFireMiniViewData(std::int64_t exp, int wineLeft, int wineCap,
                                             std::int64_t secLeft) {
    auto& held = instance().fireMini_;
    // The same rule as for the boss: only the seconds may be kept, while experience and wine
    // counts are taken afresh.
    const std::int64_t seconds = held && held->secLeft > 0 ? held->secLeft : secLeft;
    held = FireMiniData{exp, wineLeft, wineCap, seconds};
}

const GuildActivityProxy::FireMiniData* GuildActivityProxy::getFireMiniViewData() {
    const auto& held = instance().fireMini_;
    return held ? &*held : nullptr;
}

void GuildActivityProxy::setFireMiniViewTime(std::int64_t secLeft) {
    if (auto& held = instance().fireMini_) held->secLeft = secLeft;
}

void GuildActivityProxy::gameClearData() {
    // Drops the trackers' counts too, so that seconds left from one login are not preferred to the
    // server's in the next.
    GuildActivityProxy& proxy = instance();
    proxy.boss_.reset();
    proxy.guildFireTotal_ = proxy.propMaxCap_ = 0;
    proxy.bossMini_.reset();
    proxy.fireMini_.reset();
}

} // namespace jade
