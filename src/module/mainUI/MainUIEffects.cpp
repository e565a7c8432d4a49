// The short presentations that the server and other features ask of the main screen.

#include "component/FlyTo.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/AudioManager.h"
#include "manager/UIManager.h"
#include "module/bag/ExpEffectView.h"
#include "module/chenbatianxia/KillView.h"
#include "module/mainUI/MainUI.h"
#include "store/BagManager.h"

namespace jade {

namespace {

// Relative to the main screen's node, so the effect moves with the screen when that is parked.
constexpr Vec2 taskEffectPosition{-280, 100};
/// From the bottom left corner of the smallest screen, which puts it just over the hero's head.
constexpr Vec2 lootStart = Vec2(655, 485) - Vec2(640, 360);

} // namespace

void MainUI::playExpEffect(std::int64_t exp) {
    // Returns before the view is shown, so a gain of 0 or less opens nothing.
    if (exp <= 0) return;
    ExpEffectView::instance().show();
    ExpEffectView::instance().playEff(exp);
}

void MainUI::playLvUpAuto() {
    AudioManager::playSystem("levelUp");
}

void MainUI::playTaskEff() {
    UISprite::playOn(node(), "UI/Effect/taskEffect", 1, true).setPos(taskEffectPosition);
}

void MainUI::playKillView(const server::cbtxKillBroad& kill) {
    // Created at the first kill message and then reused. It starts inactive, so nothing is visible
    // before play runs.
    if (!killView_) {
        killView_ = KillView::create();
        addChild(*killView_);
        killView_->SetActive(false);
    }
    killView_->play(kill);
}

void MainUI::bagItemFly(const std::vector<std::string>& itemIds) {
    std::vector<std::string> icons;
    for (const std::string& id : itemIds) {
        // The prefix of the id selects the table. An id with neither prefix gives null and is
        // skipped without a lookup.
        const RowPtr<ItemRow> row = id.starts_with("equip_")  ? excel::equipItem.findOrLog(id)
                                    : id.starts_with("item_") ? excel::Item.findOrLog(id)
                                                              : nullptr;
        // Items without a row or a drop icon are left out, so there can be fewer icons than ids,
        // or none.
        if (row && !row->dropIcon.empty()) icons.push_back("UI/Icon/Items/" + row->dropIcon);
    }
    // The flight starts at (15, 125), from 655 - 640 and 485 - 360, and ends at the bag button.
    FlyTo::show(lootStart, icons, find<Node>("skill/bag"), [] { AudioManager::playUI("Audio/Equip"); });
}

void MainUI::flyToSystemIcon(const Node& src, const std::string& iconAssetPath, std::string_view targetPath) {
    const Node* target = UIManager::canvas().find(targetPath);
    // The target has to exist and carry an Image; otherwise the call does nothing.
    if (target && target->getComponent<Image>()) FlyTo::show(src.worldPosition(), {iconAssetPath}, *target);
}

} // namespace jade
