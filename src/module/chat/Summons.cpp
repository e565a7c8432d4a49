/*
 * Turns a server's call into a chat broadcast that carries the place as its link data, then into
 * an icon on the main screen. Both overloads share one template, which sends the broadcast and
 * tells whether the icon is due; only the guild's call has a type to pass.
 */
#include "module/chat/Summons.h"

#include "common/SceneTables.h"
#include "manager/EventManager.h"
#include "module/chat/BroadcastBinding.h"
#include "module/chat/ChatEvents.h"
#include "module/mainUI/MainUI.h"
#include "store/PlayerManager.h"
#include "utils/CarpPrint.h"
#include "wire/ServerMessages.h"

namespace jade::Summons {
namespace {

/// True when the hero is to be offered the call.
template <class Call>
bool broadcast(const std::string& key, const Call& call, Literal type) {
    // The broadcast needs the map's name, so an unknown map ends the call here, icon included.
    const auto map = excel::Scene.findOrLog(call.mapId);
    if (!map) return false;
    const Literal place = Literal::table({{"mapId", call.mapId},
                                          {"posX", call.posX},
                                          {"posZ", call.posZ},
                                          {"type", std::move(type)},
                                          {"launchName", call.name}});
    CarpPrint::logTableModule("Chat", key, place);
    EventManager::Notify(events::S_ReceiveBroadcastMsg, key, broadcastArguments({call.name, map->name}),
                         Literal::list({place}));
    // Compared only after the broadcast went out, so the caller still sees the message.
    return call.uid != PlayerManager::getRoleId();
}

} // namespace

void announce(const server::teamCall& call) {
    if (broadcast("teamCall", call, {}))
        MainUI::instance().teamCallIcon(call.mapId, call.posX, call.posZ, call.name);
}

void announce(const server::guildCall& call) {
    if (broadcast("guildCall", call, call.type))
        MainUI::instance().guildCallIcon(call.mapId, call.posX, call.posZ, call.type, call.name);
}

} // namespace jade::Summons
