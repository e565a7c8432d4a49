/*
 * Draws one activity tab, whose choice it passes by id to the panel. Setting a tab up for another
 * row keeps, starts or drops its effect to suit that row.
 */
#include "module/activity/ActivityItem.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/activity/NewServerActivityPanel.h"

namespace jade {

void ActivityItem::onInit(const RowPtr<ActTimeMgrRow>& row, int id, ToggleGroup& group) {
    row_ = row;
    id_ = id;
    find<Text>("txtTypeName").setText(row->name);
    Toggle& toggle = node().get<Toggle>();
    toggle.setGroup(&group);
    toggle.setClick(this, &ActivityItem::tabClick);
    if (row->keyEnum != "cjlc") {
        dropEffect();
    } else if (!effect_) {
        effect_ = UISprite::playOn(node(), "UI/Effect/10064", 1.0);
    }
}

void ActivityItem::showNew() {
    find<Node>("new").SetActive(true);
}

void ActivityItem::hideNew() {
    find<Node>("new").SetActive(false);
}

void ActivityItem::setOn() {
    node().get<Toggle>().setIsOn(true);
}

void ActivityItem::tabClick(bool on) {
    if (on) NewServerActivityPanel::instance().showViewByActivityId(id_);
}

void ActivityItem::dropEffect() {
    // The member is emptied before the sprite goes back to the pool, so a second call has nothing
    // to return twice.
    if (const Ref<UISprite> effect = std::exchange(effect_, {})) PoolManager::push(TYPE_UI_SPRITE, *effect);
}

} // namespace jade
