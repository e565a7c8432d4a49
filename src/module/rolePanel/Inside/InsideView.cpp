/*
 * Draws the level, progress, class pool and damage reduction from the values stored in InsideProxy
 * and the RoleInside row of that level. The listener added in onInit and the base's onShow both
 * lead to updateInfos, which takes nothing from the event and reads the proxy anew. The level-up
 * flag is shared with the proxy and is used up by the redraw that plays the effect.
 */
#include "module/rolePanel/Inside/InsideView.h"

#include "component/Progress.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/rolePanel/Inside/InsideEvents.h"
#include "module/rolePanel/Inside/InsideMsg.h"
#include "module/rolePanel/Inside/InsideProxy.h"
#include "module/rolePanel/RoleTables.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

/// A share of 10000 as a percentage, without trailing zeros: 3050 is "30.5%".
std::string percentOf(std::int64_t parts) {
    // Dividing as a double keeps the fraction; integer division would turn 3050 into 30.
    return fmt::format("{}%", static_cast<double>(parts) / 100);
}

} // namespace

void InsideView::onInit() {
    find<Button>("InsideLvUp").setClick([] { InsideMsg::C_Inside_Up(); });
    UISprite::playOn(find<Node>("playerEffectNode"), "UI/Effect/10022");
    EventManager::AddListener(events::insideUpdateInfo, {this, &InsideView::updateInfos});
}

void InsideView::updateInfos() {
    const auto [level, exp] = InsideProxy::getInsideAttr();
    const auto row = excel::RoleInside.find(static_cast<int>(level));
    if (!row) {
        // The drawing of the last known level stays.
        Log::error("inner power: no row for level {}", level);
        // Returning here also leaves the level-up flag set, so a later redraw that finds a row
        // still plays the effect.
        return;
    }
    const std::int64_t need = row->needExp;
    showProgress(find<Image>("InsideProgressBar/YellowProgress"),
                 find<Text>("InsideProgressBar/txtInsideValue"), exp, need, 1);
    find<Text>("txtInsideLv").setText(fmt::format("等级{}", level));
    if (InsideProxy::isUpInside()) {
        UISprite::playOn(find<Node>("InsideProgressBar/effect"), "UI/Effect/10023", 1.0, true);
        // Cleared once played, or the next push or showing would play the same level-up again.
        InsideProxy::setIsUp(false);
    }
    find<Text>("txtInsideVar").setText(row->poolOf(PlayerManager::player().job));
    find<Text>("txtDerateHurtVar").setText(percentOf(row->neimian));
    if (need == 0) {
        find<Node>("InsideLvUp").SetActive(false);
        find<Node>("InsideProgressBar/txtInsideValue").SetActive(false);
    }
}

} // namespace jade
