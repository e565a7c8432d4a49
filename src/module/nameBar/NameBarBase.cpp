/*
 * Holds what the kinds of bar share: placing, the health gauge, and effects whose sprites come
 * from a pool and return to it. A bar starts out of view and appears where update first puts it.
 */
#include "module/nameBar/NameBarBase.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "scene/CameraCtrl.h"
#include "scene/obj/Base.h"

namespace jade {

void NameBarBase::Awake() {
    text_ = find<Text>("Text");
    if (const Node* health = find("imgHp")) imgHp_ = health->get<Image>();
    UIManager::layer(UILayer::barLayer).addChild(*this);
    setPos(NameBarManager::outOfView);
}

void NameBarBase::update(const Base& object) {
    // The height is added in map coordinates, before the projection to the screen.
    setPos(CameraCtrl::worldToScreenPoint(object.displayX, object.displayZ + object.getHeight() + raise_));
}

void NameBarBase::pushInstance() {
    NameBarManager::push(kind_, *this);
}

void NameBarBase::setHp(double rate) {
    if (imgHp_) imgHp_->setFillAmount(rate);
}

void NameBarBase::showEffect(Ref<UISprite>& effect, std::string_view sheet, Vec2 position) {
    if (effect)
        effect->load(sheet);
    else
        effect = UISprite::playOn(*this, sheet);
    effect->setPos(position);
}

void NameBarBase::removeEffect(Ref<UISprite>& effect) {
    // The reference is emptied before the sprite goes back, so the bar cannot touch a sprite that
    // another owner has taken, and a second call does nothing.
    if (const Ref<UISprite> unused = std::exchange(effect, {})) PoolManager::push(TYPE_UI_SPRITE, *unused);
}

} // namespace jade
