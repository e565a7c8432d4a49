/*
 * Sends the two soul stone requests and, on each reply, writes the model first and then notifies
 * the window, so that the redraw reads the new levels.
 */
#include "module/SoulStone/SoulStoneMsg.h"

#include "manager/EventManager.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SoulStone/SoulStoneProxy.h"
#include "utils/CarpPrint.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade::SoulStoneMsg {

void load() {
    EventManager::AddListener(events::S_SoulStoneQuery, &S_SoulStoneQuery);
    EventManager::AddListener(events::S_SoulStoneUp, &S_SoulStoneUp);
}

void C_SoulStoneQuery() {
    Msg::soulstoneInfo();
}

void C_SoulStoneUp(int part, int type) {
    Msg::soulstoneUp(part, type);
    CarpPrint::logModule("SoulStone", fillFormat("发送魂石升级[tabId:%s][stoneId:%s]", part, type));
}

void S_SoulStoneQuery(const std::vector<SoulStoneTab>& list) {
    SoulStoneProxy::setSoulStoneData(list);
    EventManager::Notify(events::updateSoulStone);
}

// A changed level raises the play effect event from inside the model's update, so the effect comes
// before the redraw, and the move to the next stone last.
void S_SoulStoneUp(const SoulStoneTab& record) {
    SoulStoneProxy::updateSoulStoneData(record);
    EventManager::Notify(events::updateSoulStone);
    EventManager::Notify(events::soulStoneGotoNextStone);
}

} // namespace jade::SoulStoneMsg
