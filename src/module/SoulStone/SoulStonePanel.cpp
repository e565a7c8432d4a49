/*
 * Builds the soul stone window and passes model changes on to its parts. Showing draws from the
 * model if it has levels, and otherwise asks the server, whose reply comes back as the update
 * event. Hiding makes the parts let go, then has the window destroyed a moment later.
 */
#include "module/SoulStone/SoulStonePanel.h"

#include "component/Widgets.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SoulStone/SoulStoneMsg.h"
#include "module/SoulStone/SoulStoneProxy.h"
#include "module/SoulStone/SoulStoneQuickBuy.h"
#include "module/SoulStone/SoulStoneViews.h"
#include "module/common/TipDecPanel.h"
#include "utils/CarpPrint.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr std::string_view MODULE = "SoulStone";

template <class View>
void attach(Node& window) {
    window.addComponent<View>().onInit();
}

} // namespace

void SoulStonePanel::onInit() {
    attach<SoulStoneBody>(node());
    attach<SoulStoneActive>(node());
    attach<SoulStoneUp>(node());
    attach<SoulStoneAttr>(node());
    attach<SoulStoneQuickBuy>(node());
    attach<SoulStoneAttachAttr>(node());
    EventManager::AddModuleListener(events::updateSoulStone, {this, &SoulStonePanel::updateSoulStone});
    EventManager::AddModuleListener(events::soulStoneClearEvent, {this, &SoulStonePanel::clearEvent});
    find<Button>("Close").setClick(this, &SoulStonePanel::hide);
    find<Button>("stoneView/Help").setClick(this, [this] {
        TipDecPanel::instance().viewConfigDec("soulStoneDec", find<Node>("stoneView/Help"));
    });
}

void SoulStonePanel::onShow() {
    CarpPrint::logModule(MODULE, "打开魂石界面");
    if (!SoulStoneProxy::isExistData()) {
        SoulStoneMsg::C_SoulStoneQuery();
        CarpPrint::logModule(MODULE, "第一次进入魂石系统,请求魂石数据");
    }
    updateSoulStone();
}

void SoulStonePanel::updateSoulStone() {
    // On a first opening onShow gets here before the reply has come, so nothing is drawn until the
    // list fills the model.
    if (!SoulStoneProxy::isExistData()) return;
    CarpPrint::logModule(MODULE, "收到魂石所有数据,进行逻辑更新");
    // Must precede the two notices, since the parts share the choice through the model. A part
    // already chosen is kept.
    SoulStoneProxy::findViewId();
    EventManager::Notify(events::soulStoneBodyUpdateView);
    EventManager::Notify(events::soulStoneActiveUpdateView);
}

void SoulStonePanel::onHide() {
    Timer::once({this, &SoulStonePanel::closeLater}, 0.01);
    EventManager::Notify(events::soulStoneClearEvent);
}

// After this the window no longer hears updates, and only onInit subscribes again, so a hidden
// window has to be rebuilt.
void SoulStonePanel::clearEvent() {
    EventManager::RemoveModuleListener(events::updateSoulStone, {this, &SoulStonePanel::updateSoulStone});
    EventManager::RemoveModuleListener(events::soulStoneClearEvent, {this, &SoulStonePanel::clearEvent});
}

void SoulStonePanel::closeLater() {
    EventManager::Notify(events::closeSoulStone);
}

} // namespace jade
