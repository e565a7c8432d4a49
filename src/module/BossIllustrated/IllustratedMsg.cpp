/*
 * Hands the handbook's requests to the wire layer and, when the reply event arrives, stores the
 * data and tells the window to redraw.
 */
#include "module/BossIllustrated/IllustratedMsg.h"

#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedModel.h"
#include "wire/Msg.h"

namespace jade {
namespace {

void S_BosstujianInfo(const TujianData& data) {
    // Stored before the events go out: they carry no data, and the window's listeners read the
    // model.
    IllustratedModel::setData(data);
    EventManager::Notify(events::updateTotalAttr);
    EventManager::Notify(events::updateItem);
    EventManager::Notify(events::updateFetterList);
}

} // namespace

void IllustratedMsg::init() {
    EventManager::AddListener(events::S_BosstujianInfo, &S_BosstujianInfo);
}

void IllustratedMsg::C_BosstujianInfo(int tab) {
    Msg::bosstujianInfo(tab);
}

void IllustratedMsg::C_bosstujianUp(const std::string& tujianId) {
    Msg::bosstujianUp(tujianId);
}

void IllustratedMsg::C_bosstujianToMap(const std::string& tujianId) {
    Msg::bosstujianToMap(tujianId);
}

} // namespace jade
