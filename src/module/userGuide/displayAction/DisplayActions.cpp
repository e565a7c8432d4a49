/*
 * Lays out the parts that a tutorial node draws round its control, taking texts, sizes and places
 * from the node's table entry. Each initDisplay() fills in a prefab once. The arrow alone goes on
 * working afterwards: swing() and place() keep a tween alive until clearData() ends it.
 */
#include "module/userGuide/displayAction/DisplayActions.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/userGuide/UserGuideTables.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

constexpr double swingSeconds = 1;

void fillBubble(Node& bubble, const GuideDisplayType& entry) {
    bubble.find<Text>("Text").setText(entry.text);
    bubble.setSize(entry.decData.size());
    bubble.setAnchoredPosition(entry.decData.position());
}

} // namespace

void DisplayActionClick::initDisplay(const GuideDisplayType& entry) {
    setSize(entry.w, entry.h);
}

void DisplayActionPlayer::initDisplay(const GuideDisplayType& entry) {
    find<Node>("player").setAnchoredPosition(entry.playerData.position());
    find<Node>("arrow").setAnchoredPosition(entry.arrowData.position());
    fillBubble(find<Node>("dec"), entry);
    // In a mirrored bubble the text is mirrored twice, and reads as usual.
    for (const auto* path : {"dec", "dec/Text"}) find<Node>(path).setScale(entry.decData.scaleX, 1);
}

// Sets only the parts' places within the node; the swing moves the node itself, so arrow and
// bubble keep their distance.
void DisplayActionArrow::initDisplay(const GuideDisplayType& entry) {
    Node& arrow = find<Node>("arrow");
    arrow.setAnchoredPosition(entry.arrowData.position());
    arrow.setRotate(entry.arrowData.rotate);
    fillBubble(find<Node>("decBg"), entry);

    // An arrow can come here with the offset at which its last swing was cut off. With no reach,
    // no tween would correct that.
    node().setAnchoredPosition(Vec2(0));
    reach_ = {entry.arrowData.moveX, entry.arrowData.moveY};
    if (reach_ != Vec2(0)) swing(true);
}

// Each half swing starts the opposite one as it ends, so this repeats until clearData().
void DisplayActionArrow::swing(bool isOutward) {
    Tweener::add(swingSeconds, {this, &DisplayActionArrow::place, isOutward},
                 {this, &DisplayActionArrow::swing, !isOutward}, Tweener::QUAD_EASE_IN_OUT);
}

// With a reach of 20, a progress of 0.25 gives 5 on the way out and 15 on the way back.
void DisplayActionArrow::place(bool isOutward, float progress) {
    node().setAnchoredPosition(reach_ * (isOutward ? progress : 1 - progress));
}

// The tween goes first, or it would still be moving an arrow that lies in the pool.
void DisplayActionArrow::clearData() {
    Tweener::remove(this, &DisplayActionArrow::place);
    PoolManager::push(TYPE_GUIDE_ACTION_ARROW, *this);
}

void DisplayActionClickEffect::initDisplay(const GuideDisplayType& entry) {
    Node& effectNode = find<Node>("effectNode");
    effectNode.setAnchoredPosition({entry.x, entry.y});
    UISprite::playOn(effectNode, "UI/Effect/10001");
}

} // namespace jade
