/*
 * Sends the refining requests and turns the server's answers into the events the views listen to.
 * The requests for a wash or a save take no piece from the caller: they address the one prepared
 * in EquipBaptizeProxy, looked up in its store at that moment. A result is put into the proxy
 * before the views are told, since they read it from there.
 */
#include "module/equipBaptize/EquipBaptizeMsg.h"

#include "manager/EventManager.h"
#include "module/equipBaptize/BaptizeEvents.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// Where the prepared piece lies now; none when it has gone.
std::optional<EquipLocation> preparedLocation() {
    const ItemPtr& prepared = EquipBaptizeProxy::getPrepareBaptizeData();
    const ItemPtr stored = prepared ? EquipBaptizeProxy::findStored(*prepared) : nullptr;
    if (!stored) return std::nullopt;
    return EquipLocation::of(*stored);
}

bool sendBaptize(int kind, const std::vector<std::string>& attrNames, bool autoBuy) {
    const auto at = preparedLocation();
    if (!at) return false;
    // Views into the strings of `attrNames`, which stay alive until the message call returns.
    const std::vector<std::string_view> names(attrNames.begin(), attrNames.end());
    // Noted only once the piece is found, so a wash that is not sent leaves no note, and before
    // the send, so the note precedes any answer.
    EquipBaptizeProxy::noteBaptizeSent();
    Msg::equipBaptizeBaptize(kind, at->type, at->bodyId, at->posId, at->index, names, autoBuy ? 1 : 0);
    return true;
}

} // namespace

EquipBaptizeMsg::EquipBaptizeMsg() {
    EventManager::AddListener(events::EquipBaptize, {this, &EquipBaptizeMsg::S_EquipBaptize});
    EventManager::AddListener(events::SaveEquipBaptize, {this, &EquipBaptizeMsg::S_SaveEquipBaptize});
    EventManager::AddListener(events::S_ResolveEquip, {this, &EquipBaptizeMsg::S_ResolveEquip});
    EventManager::AddListener(events::S_EquipShift, {this, &EquipBaptizeMsg::S_EquipShift});
}

// A single wash is the automatic one with no attribute names and the purchase flag at 0.
bool EquipBaptizeMsg::C_EquipBaptize(int kind) {
    return sendBaptize(kind, {}, false);
}

bool EquipBaptizeMsg::C_EquipSmartBaptize(int kind, const std::vector<std::string>& attrNames, bool autoBuy) {
    return sendBaptize(kind, attrNames, autoBuy);
}

bool EquipBaptizeMsg::C_SaveEquipBaptizeAttr() {
    const auto at = preparedLocation();
    if (!at) return false;
    Msg::equipBaptizeEnsure(at->type, at->bodyId, at->posId, at->index);
    return true;
}

// Sends four parallel lists, in which one index describes one piece: with two pieces each list has
// two entries, and the second piece is entry 1 in all four. An empty span sends four empty lists.
void EquipBaptizeMsg::C_ResolveEquip(std::span<const EquipLocation> pieces) {
    std::vector<wire::Integer> kinds, bodyIds, posIds, indexes;
    for (const EquipLocation& at : pieces) {
        kinds.emplace_back(at.type);
        bodyIds.emplace_back(at.bodyId);
        posIds.emplace_back(at.posId);
        indexes.emplace_back(at.index);
    }
    Msg::equipBaptizeResolve(kinds, bodyIds, posIds, indexes);
}

void EquipBaptizeMsg::C_EquipShift(const EquipLocation& source, const EquipLocation& target) {
    Msg::equipBaptizeStrengTrans(source.type, source.bodyId, source.posId, source.index, target.type,
                                 target.bodyId, target.posId, target.index);
}

void EquipBaptizeMsg::S_EquipBaptize(const int& state, const AttrBlock& attr) {
    // Just a state of 1 replaces the stored result, yet the event is raised for any state, as a
    // running automatic wash has to hear of refusals.
    if (state == 1) EquipBaptizeProxy::setBaptizeEquipResultData(attr);
    EventManager::Notify(events::ResultUpdate, state);
}

void EquipBaptizeMsg::S_SaveEquipBaptize(const int& state) {
    // A refused save raises nothing, so the refine tab goes on showing its result as one that can
    // be kept.
    if (state == 1) EventManager::Notify(events::BaptizeAttrSave);
}

void EquipBaptizeMsg::S_ResolveEquip(const int& state) {
    if (state == 1) EventManager::Notify(events::ResolveEquip);
}

void EquipBaptizeMsg::S_EquipShift(const int&) {
    EventManager::Notify(events::shiftBaptizeEquip);
}

} // namespace jade
