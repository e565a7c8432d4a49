/*
 * Shows the attack banner for two seconds, fades it for one and shrinks it to nothing. `show`
 * resets the scale, position and alpha that the later stages change, so it can begin from any of
 * them.
 */
#include "module/misc/TipAttackPopup.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/ui/Canvas.h"
#include "module/misc/TipAttrItem.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

constexpr double standSeconds = 2;
constexpr double fadeSeconds = 1;

} // namespace

void TipAttackPopup::Awake() {
    hide();
    Node& effectNode = find<Node>("effectNode");
    UISprite::playOn(effectNode, "UI/Effect/10051");
    effectNode.SetActive(false);
}

void TipAttackPopup::show(std::int64_t value, std::int64_t delta, std::optional<bool> up) {
    // A fade still running would go on lowering the alpha and end in `hide`, taking the new value
    // off the screen.
    Tweener::remove({this, &TipAttackPopup::fade});
    setScale(1);
    setPos(0, 0);
    showChangeArrow(find<Node>("atkAttr"), up);
    find<Text>("atkAttr").setText(value);
    // Only a rise needs a mark: a delta of 5 reads +5, while -5 brings its own sign.
    find<Text>("atkAttr/mark").setText(up == true ? "+" : "");
    find<Text>("atkAttr/mark/Text").setText(delta);
    node().get<CanvasGroup>().alpha = 1;
    find<Node>("effectNode").SetActive(true);
    Timer::once({this, &TipAttackPopup::startFade}, standSeconds);
}

void TipAttackPopup::startFade() {
    Tweener::add(fadeSeconds, {this, &TipAttackPopup::fade}, {this, &TipAttackPopup::hide},
                 Tweener::QUAD_EASE_IN_OUT);
}

void TipAttackPopup::fade(float progress) {
    node().get<CanvasGroup>().alpha = 1 - progress;
}

void TipAttackPopup::hide() {
    setPos(0, 0);
    setScale(0);
}

} // namespace jade
