#pragma once

#include <cstdint>
#include <string>

/// All the guild's traffic with the server. Each request function sends one request; each receiver stores
/// what came in the guild's models and tells the windows. It listens from start-up for the life of the
/// client.
namespace jade::GuildMsg {

/// Subscribes the receivers, and the requests that others raise as events.
void load();

void C_SelfGuildQuery();
void C_AllGuildQuery();
void C_GuildInviteAllRepulse();
void C_GuildAgreeAll();
void C_DonateMoney(std::int64_t money);
void C_ExitGuild();
void C_EditorInfo(const std::string& info);
void C_GuildStoreQuery();
void C_GuildDonateItem(const std::string& gridId);
void C_GuildSwopItem(const std::string& gridId);
void C_GuildStoreRecordQuery();
void C_GuildRedBagQuery();
void C_GuildSendRedBag(std::int64_t price, std::int64_t cnt);
void C_GuildBossQuery();
void C_GuildFireQuery();
void C_GuildAddFire();
void C_GuildGoToFire();
void C_GuildGoToCompound();
/// Calls the guild together, when the bag holds a summons; otherwise offers one for sale.
void useCallItem();

} // namespace jade::GuildMsg
