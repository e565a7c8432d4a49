/*
 * Starts three looping effects and lets the bar switch the overlay's nodes on and off by name.
 */
#include "module/mainUI/mainUIeffectPos.h"

#include "component/UISprite.h"
#include "module/mainUI/btnActivity.h"

namespace jade {

void mainUIeffectPos::onInit() {
    btns_ = find<Node>("btns");
    yueka = find<Node>("yueka");
    // Keyed by node name, not by feature id, because OnChangeStutas is given names. Names must be
    // unique here, as a later node replaces an earlier one.
    for (const auto& [systemId, button] : btnActivity::findButtons(node()))
        buttons_[button->name()] = *button;

    constexpr double loopSeconds = 1;
    UISprite::playOn(find<Node>("btns/up/firstCharge"), "UI/Effect/10038", loopSeconds);
    UISprite::playOn(*yueka, "UI/Effect/10054", loopSeconds);
    UISprite::playOn(find<Node>("btns/down/jueban"), "UI/Effect/10038", loopSeconds);
}

void mainUIeffectPos::OnChangeStutas(std::string_view name, bool isShown) {
    if (const auto found = buttons_.find(name); found != buttons_.end()) found->second->SetActive(isShown);
}

} // namespace jade
