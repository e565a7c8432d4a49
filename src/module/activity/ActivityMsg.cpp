/*
 * Joins the event bus, the model and the outgoing messages. msgRegister subscribes one handler to
 * each reply event, and each handler gives its payload to the matching ActivityModel setter, which
 * stores it and raises the events for the views. The request methods return nothing and leave the
 * model untouched; a result shows up only when a reply event arrives, so registration has to come
 * before the first reply that the model should keep.
 */
#include "module/activity/ActivityMsg.h"

#include "manager/EventManager.h"
#include "wire/Msg.h"

namespace jade {

void ActivityMsg::msgRegister() {
    ActivityMsg& self = instance();
    // exchange sets the flag and hands back its old value, so the first call goes on and later
    // calls leave before adding the listeners again.
    if (std::exchange(self.registered_, true)) return;
    using Tiers = std::vector<TierEntry>;
    // The payload arrives by const reference and the setter takes its list by value, so the model
    // gets its own copy and the event's payload stays intact for other listeners.
    EventManager::AddListener(events::S_GiftBagInfo, {&self, [](const Tiers& list, std::int64_t sec) {
                                                          ActivityModel::setGiftBagInfo(list, sec);
                                                      }});
    // The reply replaces the whole boss state, including the group it is about and the group to
    // show; nothing is merged with the earlier one.
    EventManager::AddListener(events::S_BossKillInfo, {&self, [](const BossKillState& state) {
                                                           ActivityModel::setBossKillInfo(state);
                                                       }});
    EventManager::AddListener(events::S_LevelRankInfo, {&self, [](const Tiers& list, std::int64_t sec) {
                                                            ActivityModel::setLevelRankInfo(list, sec);
                                                        }});
    // This reply carries a wing id ahead of the tiers, which the model stores beside the race.
    EventManager::AddListener(events::S_WingRankInfo,
                              {&self, [](int wingId, const Tiers& list, std::int64_t sec) {
                                   ActivityModel::setWingRankInfo(wingId, list, sec);
                               }});
    EventManager::AddListener(events::S_SoulBallRankInfo, {&self, [](const Tiers& list, std::int64_t sec) {
                                                               ActivityModel::setSoulBallInfo(list, sec);
                                                           }});
    EventManager::AddListener(events::S_DiamondRankInfo, {&self, [](const Tiers& list, std::int64_t sec) {
                                                              ActivityModel::setDiamondRankInfo(list, sec);
                                                          }});
    EventManager::AddListener(events::S_ShobakInfo,
                              {&self, [](std::int64_t sec) { ActivityModel::setShobakInfo(sec); }});
    EventManager::AddListener(events::S_ServerChargeActInfo, {&self, [](const ServerChargeState& state) {
                                                                  ActivityModel::setServerChargeData(state);
                                                              }});
}

void ActivityMsg::C_GiftBagInfo() {
    Msg::serveractGiftBagInfo();
}
// Sending the request does not mark the tier as taken. That flag changes only with the next tier
// list stored in the model.
void ActivityMsg::C_BuyGiftBag(int index) {
    Msg::serveractBuyGiftBag(index);
}
void ActivityMsg::C_LevelRankInfo() {
    Msg::serveractLevelRankInfo();
}
void ActivityMsg::C_LevelRankReward(int index) {
    Msg::serveractLevelRankReward(index);
}
void ActivityMsg::C_WingRankInfo() {
    Msg::serveractWingRankInfo();
}
void ActivityMsg::C_WingRankReward(int index) {
    Msg::serveractWingRankReward(index);
}
void ActivityMsg::C_DiamondRankInfo() {
    Msg::serveractDiamondRankInfo();
}
void ActivityMsg::C_DiamondRankReward(int index) {
    Msg::serveractDiamondRankReward(index);
}
void ActivityMsg::C_SoulBallRankInfo() {
    Msg::serveractSoulBallRankInfo();
}
void ActivityMsg::C_SoulBallRankReward(int index) {
    Msg::serveractSoulBallRankReward(index);
}
void ActivityMsg::C_BossKillInfo(int index) {
    Msg::serveractBossKillInfo(index);
}
void ActivityMsg::C_BossKillReward(int index) {
    Msg::serveractBossKillReward(index);
}
void ActivityMsg::C_ShobakInfo() {
    Msg::serveractShobakInfo();
}
void ActivityMsg::C_ChargeActInfo() {
    Msg::serverChargeActInfo();
}

} // namespace jade
