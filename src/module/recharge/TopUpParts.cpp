/*
 * Small helpers for buttons and effects, and the borrowing of item slots: decorate notes a slot's
 * own ground before it gilds the slot, and clear puts that ground back before the slots are given
 * up.
 */
#include "module/recharge/TopUpParts.h"

#include "component/UISprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace jade {
namespace {

constexpr double glowSeconds = 1;

} // namespace

void setGreyed(Button& button, bool isGreyed) {
    button.interactable = !isGreyed;
    button.setDisable(isGreyed);
}

void showEffect(Ref<UISprite>& effect, Node& parent, std::string_view sheet, Vec2 place) {
    if (effect)
        effect->load(sheet);
    else
        effect = UISprite::playOn(parent, sheet);
    // The place is set for a reused sprite too, so one effect can move between calls.
    effect->node().setPos(place);
}

void glowBehind(Button& button) {
    UISprite& glow = UISprite::playOn(button.node(), "UI/Effect/10049", glowSeconds);
    // As the first child, the glow is drawn beneath its siblings.
    glow.node().setSiblingIndex(0);
}

Grid& GiftSlots::decorate(Grid& slot) {
    Image& ground = slot.node().get<Image>();
    // The sprite must be noted before setUrl replaces it.
    grounds_.emplace_back(slot, ground.sprite());
    ground.setUrl("UI/FirstCharge/ItemGrid", true);
    return slot;
}

void GiftSlots::clear() {
    for (const auto& [slot, ground] : std::exchange(grounds_, {})) {
        // A slot that has been destroyed meanwhile has nothing to restore.
        if (!slot) continue;
        slot->node().get<Image>().setSprite(ground);
        slot->node().setAnchoredPosition({});
    }
    slots_.clear();
}

} // namespace jade
