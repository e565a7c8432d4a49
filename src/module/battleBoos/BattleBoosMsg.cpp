/*
 * Carries the boss hub's requests out to the server and its replies into the model. A reply
 * arrives as an event, its receiver stores it in BattleBoosProxy, and a second event tells the
 * views. The request functions return nothing; what they ask for comes back later through the
 * receivers that load() subscribes.
 */
#include "module/battleBoos/BattleBoosMsg.h"

#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosProxy.h"
#include "module/misc/Tip.h"
#include "wire/Msg.h"

namespace jade::BattleBoosMsg {
namespace {

// Brings the entry types of the different replies to the one BossListEntry that the model keeps,
// through the matching `of`. The order stays the server's, and an empty reply gives an empty list.
template <class Entry>
BattleBoosProxy::List entries(const std::vector<Entry>& list) {
    BattleBoosProxy::List result;
    result.reserve(list.size());
    for (const Entry& entry : list) result.push_back(BossListEntry::of(entry));
    return result;
}

void S_KillBoosQuery(const std::vector<server::bossQueryKill::ListEntry>& list) {
    // Stored before the event goes out, here and in the other receivers: the event carries no
    // data, so a view that hears it has to read the model.
    BattleBoosProxy::setKillData(entries(list));
    EventManager::Notify(events::updateKillUpdate);
}

void S_FieldBoosQuery(const std::vector<server::bossforeshowWorldBoss::BossListEntry>& list) {
    BattleBoosProxy::setFieldData(entries(list));
    EventManager::Notify(events::updateFieldUpdate);
}

void S_UserBossQuery(const std::vector<server::bossforeshowFubenInfo::InfoListEntry>& list) {
    BattleBoosProxy::setUserBossData(entries(list));
    EventManager::Notify(events::updateUserBossUpdate);
}

void S_BossScoreQuery(int level, std::int64_t score) {
    BattleBoosProxy::setBossScoreData(level, score);
    EventManager::Notify(events::updateBossScore);
}

/// Without a score record there is nothing to change, but the tab is told all the same.
void S_UpdateBossScore(std::int64_t num) {
    BattleBoosProxy::updateBossScore(num);
    EventManager::Notify(events::updateBoosScoreChange);
}

void S_BossEliteQuery(const std::vector<server::bossQueryVariable::ListEntry>& list) {
    BattleBoosProxy::setEliteBossData(entries(list));
    EventManager::Notify(events::updateEliteBoss);
}

void S_BossConvertScoreInfo(int curLv, int nextLv) {
    BattleBoosProxy::setBossScrorConvertData(curLv, nextLv);
    EventManager::Notify(events::updateConvertData);
}

} // namespace

void load() {
    // These two are requests, not replies. travelToBoss reaches them only through these
    // subscriptions.
    EventManager::AddListener(events::C_NpcEnter, &BattleBoosMsg::C_NpcEnter);
    EventManager::AddListener(events::C_GoToBoss, &BattleBoosMsg::C_GoToBoss);
    EventManager::AddListener(events::S_KillBoosQuery, &BattleBoosMsg::S_KillBoosQuery);
    EventManager::AddListener(events::S_FieldBoosQuery, &BattleBoosMsg::S_FieldBoosQuery);
    EventManager::AddListener(events::S_UserBossQuery, &BattleBoosMsg::S_UserBossQuery);
    EventManager::AddListener(events::S_BossScoreQuery, &BattleBoosMsg::S_BossScoreQuery);
    EventManager::AddListener(events::S_UpdateBossScore, &BattleBoosMsg::S_UpdateBossScore);
    EventManager::AddListener(events::S_BossEliteQuery, &BattleBoosMsg::S_BossEliteQuery);
    EventManager::AddListener(events::S_BossConvertScoreInfo, &BattleBoosMsg::S_BossConvertScoreInfo);
}

// The answer comes to S_KillBoosQuery, which takes this message's entry type.
void C_KillBoosQuery() {
    Msg::bossQueryKill();
}

void C_FieldBoosQuery() {
    Msg::bossforeshowWorldBoss();
}

void C_UserBossQuery() {
    Msg::bossforeshowFubenInfo();
}

void C_BossScoreQuery() {
    Msg::bossforeshowSuzerainInfo();
}

void C_PromoteScoreLv() {
    Msg::bossforeshowUpgradeSuzerain();
}

// Sends the map as it is, without the table lookup that C_NpcEnter needs.
void C_BossEnter(int mapId) {
    Msg::bossEnterMap(mapId);
}

void C_NpcEnter(int mapId) {
    // What goes out is the NPC and the NPC's own map from the row, not the map asked for.
    if (const auto way = BattleBoosProxy::getSceneTransData(mapId))
        Msg::bossforeshowGotoNpc(way->transNpc, way->transNpcMap);
}

void C_BossEliteQuery() {
    Msg::bossQueryVariable();
}

// Makes the trade itself, whereas C_BossConvertScoreInfo asks for the levels before and after it.
void C_BossConvertScore() {
    Msg::bossforeshowSubLvForBossScore();
}

void C_BossConvertScoreInfo() {
    Msg::bossforeshowBossScoreInfo();
}

void C_GoToBoss(const std::string& bossId, int mapId) {
    Msg::bossforeshowGotoBoss(bossId, mapId);
}

void travelToBoss(const std::string& bossId, int mapId) {
    // The map alone decides the way. For ToBoss the event leads to C_GoToBoss with both arguments;
    // for ThroughNpc only the map is passed on and the boss id is dropped, since that request
    // brings the player to an NPC. Any other entry sends nothing.
    const MapEntry entry = BattleBoosProxy::getSceneEnterType(mapId);
    // Through the events, which the chat's links raise too.
    if (entry == MapEntry::ToBoss)
        EventManager::Notify(events::C_GoToBoss, bossId, mapId);
    else if (entry == MapEntry::ThroughNpc)
        EventManager::Notify(events::C_NpcEnter, mapId);
    else
        Tip::show("未知的地图进入方式~");
}

} // namespace jade::BattleBoosMsg
