/*
 * Carries out what a clicked link in a message stands for. The link's event name is looked up in a
 * table of actions, and the action found reads its target from the data sent with the message,
 * from the template's data or from the attached item. Most actions then open a panel, raise an
 * event or send a request.
 */
#include "module/chat/ChatEvent.h"

#include "component/Grid.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosMsg.h"
#include "module/chat/ChatEvents.h"
#include "module/combination/CombinationPanel.h"
#include "module/forging/ForgingPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/Tip.h"
#include "module/precious/PreciousPanel.h"
#include "module/shobak/ShobakPanel.h"
#include "store/StrengthenManager.h"
#include "utils/CarpPrint.h"
#include "utils/Row.h"
#include "wire/Msg.h"

namespace jade::ChatEvent {
namespace {

constexpr int teamSummonsType = 1;

/// The fields of all kinds of link. Each kind reads its own.
struct LinkFields {
    std::string id, name;
    int tab = 0;
    std::string boss_id;
    int map_id = 0;
    // Optional, so that goNPC can tell a field that was not sent from an empty id or a map 0.
    std::optional<std::string> npcId;
    std::optional<int> npcMap;
    int mapId = 0, posX = 0, posZ = 0, type = 0;
    std::string launchName;
    ROW_FIELDS(id, name, tab, boss_id, map_id, npcId, npcMap, mapId, posX, posZ, type, launchName)
};

// Data that is not a table, such as nil, gives the defaults: empty strings, zeros and no NPC. The
// actions therefore need no check of their own before they read a field.
LinkFields fieldsOf(const Literal& data) {
    return data.isTable() ? readAs<LinkFields>(data) : LinkFields{};
}

void openPlayerMenu(const ChatEventArg& link) {
    const LinkFields player = fieldsOf(link.eventData);
    EventManager::Notify(events::clickChatName, player.id, player.name);
}

void goToBoss(const ChatEventArg& link) {
    const LinkFields boss = fieldsOf(link.eventData);
    BattleBoosMsg::travelToBoss(boss.boss_id, boss.map_id);
}

void viewEquip(const ChatEventArg& link) {
    // A link without item data does nothing when clicked.
    if (link.itemData) Grids::instance().showItemTips(*link.itemData);
}

void openModule(const ChatEventArg& link) {
    // The module comes from the template, not from the message, which matches the binder taking no
    // event entry for this kind.
    const LinkFields module = fieldsOf(link.clientEventData);
    if (module.id.empty()) return;
    StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, {.openKey = module.id, .tab = module.tab});
}

void goNPC(const ChatEventArg& link) {
    // Id and map each fall back to the template on their own. If the message sends only npcId "7"
    // and the template has npcMap 3, the flight goes to NPC "7" on map 3; with no map in either,
    // map 0 is sent.
    const LinkFields sent = fieldsOf(link.eventData), usual = fieldsOf(link.clientEventData);
    const std::optional<std::string>& npcId = sent.npcId ? sent.npcId : usual.npcId;
    if (!npcId) return;
    // An id that is present but empty opens this panel; one missing from both sources does
    // nothing.
    if (npcId->empty()) return ShobakPanel::instance().show();
    Msg::sceneFlyToNpc(sent.npcMap.value_or(usual.npcMap.value_or(0)), *npcId);
}

void goMapPos(const ChatEventArg& link) {
    const LinkFields to = fieldsOf(link.eventData);
    Msg::sceneGoMapCoordinate(to.mapId, to.posX, to.posZ, to.launchName);
}

void answerTeamCall(const ChatEventArg& link) {
    const LinkFields to = fieldsOf(link.eventData);
    // The summons type is fixed for a team, whereas answerGuildCall takes it from the link. Both
    // withdraw the call from the main UI once the request is sent.
    Msg::sceneGoMapZhaoHuan(to.mapId, to.posX, to.posZ, teamSummonsType, SummonsKind::Team, to.launchName);
    MainUI::instance().teamCancelCall();
}

void answerGuildCall(const ChatEventArg& link) {
    const LinkFields to = fieldsOf(link.eventData);
    Msg::sceneGoMapZhaoHuan(to.mapId, to.posX, to.posZ, to.type, SummonsKind::Guild, to.launchName);
    MainUI::instance().guildCancelCall();
}

struct Action {
    std::string_view event;
    void (*run)(const ChatEventArg&);
};

// Names must match exactly, and the first match wins. A new kind of link needs a row here, or its
// click is only logged.
constexpr Action actions[] = {
    {"name", openPlayerMenu},
    {"robRedBag", [](const ChatEventArg&) { EventManager::Notify(events::C_GuildRobRedBag); }},
    {"bossUpdate", goToBoss},
    {"viewEquip", viewEquip},
    {"openDigs",
     [](const ChatEventArg&) {
         // The page is chosen before the record is requested, so it is already set when an answer
         // arrives.
         PreciousPanel::instance().currPage = PreciousPanel::dig;
         Msg::digsRecord();
     }},
    {"openEquipStreng", [](const ChatEventArg&) { ForgingPanel::instance().show(); }},
    {"openEquipCompound", [](const ChatEventArg&) { CombinationPanel::instance().show(); }},
    {"openGuildBossPanel", [](const ChatEventArg&) { EventManager::Notify(events::C_GuildGoToBoss); }},
    {"openModule", openModule},
    {"goNPC", goNPC},
    {"goMapPos", goMapPos},
    {"teamCallGoMapPos", answerTeamCall},
    {"guildCallGoMapPos", answerGuildCall},
    {"sbk", [](const ChatEventArg&) { ShobakPanel::instance().show(); }},
};

} // namespace

void clickChatEvent(const ChatEventArg& data) {
    // An empty event name has no row either and ends in the warning.
    const Action* action = std::ranges::find(actions, data.event, &Action::event);
    if (action == std::end(actions)) return Log::warning("公告事件未注册:{}", data.event);
    CarpPrint::logTableModule("Chat", "事件参数", data.eventData);
    action->run(data);
}

} // namespace jade::ChatEvent
