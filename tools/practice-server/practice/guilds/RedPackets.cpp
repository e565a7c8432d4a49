// A guild's red packets: a member sends gold in shares, and the others snatch them.

#include "practice/features/Calendar.h"
#include "practice/features/Wallet.h"
#include "practice/guilds/Guilds.h"

namespace jade::practice {

using namespace guilds;

// The allowance is worked out from the log on every call: 10 less the entries under this role's
// name whose isRecv is 0. Three such entries give sendLeft 7, and twelve give 0, not -2.
void Guilds::sendPackets(Role& role) {
    Guild& guild = guildOf(role);
    const auto sent = std::ranges::count_if(
        guild.packetLog, [&](const auto& entry) { return entry.name == role.name && entry.isRecv == 0; });
    server::guildRedQuery reply{
        .recvLeft = int(
            std::ranges::count_if(guild.packets, [](const RedPacket& each) { return each.sharesLeft > 0; })),
        .sendLeft = int(std::max<std::int64_t>(0, 10 - sent))};
    std::ranges::copy(guild.packetLog, std::back_inserter(reply.list));
    role.send(reply);
}

// A sender name other than the role's own skips the charge and records at once; otherwise the
// recording step is handed to Wallet::payFor along with the price.
void Guilds::sendPacket(Role& role, std::int64_t price, int shares, const std::string& sender) {
    Guild& guild = guildOf(role);
    require(shares > 0, "红包个数不正确");
    const auto record = [&] {
        // The price goes in twice, as the full amount and as what is left. The counter belongs to
        // Guilds, not to one guild, so two guilds' packets don't share an id.
        RedPacket& packet = guild.packets.emplace_back(
            RedPacket{fmt::format("red{}", ++packetsMade_), sender, price, price, shares});
        guild.packetLog.push_front({Calendar::now(), sender, 0, price});
        tellMembers(guild, server::guildRedSendNotice{packet.id, sender, price});
    };
    if (sender != role.name) return record();
    Wallet::payFor(role, Currency::Gold, price, record);
}

void Guilds::snatch(Role& role) {
    Guild& guild = guildOf(role);
    // Packets are appended, so walking backwards picks the newest one that still has shares.
    const auto packet = std::ranges::find_if(guild.packets | std::views::reverse,
                                             [](const RedPacket& each) { return each.sharesLeft > 0; });
    require(packet != (guild.packets | std::views::reverse).end(), "红包已被抢完");
    const std::int64_t share =
        packet->sharesLeft == 1 ? packet->left : packet->price / (packet->sharesLeft + 1);
    packet->left -= share;
    --packet->sharesLeft;
    Wallet::earn(role, Currency::Gold, share);
    // Kind 1 keeps this entry out of the count of sent packets.
    guild.packetLog.push_front({Calendar::now(), role.name, 1, share});
    sendPackets(role);
}

} // namespace jade::practice
