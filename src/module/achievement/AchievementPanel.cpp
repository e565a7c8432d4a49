/*
 * Hosts the achievements view and the medal view in one window, building each at its first
 * selection and keeping it for later ones. onShow asks the server for the states and draws at once
 * from what is held; updateVeiw and updateScore redraw later and skip a view that is not built
 * yet.
 */
#include "module/achievement/AchievementPanel.h"

#include "component/Widgets.h"
#include "module/achievement/AchievementView.h"
#include "module/achievement/Medalview.h"
#include "store/AchieveManager.h"
#include "wire/Msg.h"

namespace jade {

void AchievementPanel::onInit() {
    find<Button>("Close").setClick(this, [this] { hide(); });
    tabs_.add(ACHIEVEMENT, find<Toggle>("achievement"));
    tabs_.add(MEDAL, find<Toggle>("medal"));
}

void AchievementPanel::onShow() {
    Msg::achieveAchieveInfo();
    AchieveManager::getAchieveList();
    tabs_.select(ACHIEVEMENT);
}

void AchievementPanel::onHide() {
    if (medal_) medal_->hideActions();
}

void AchievementPanel::setTabIndex(int index) {
    // Other values are dropped because selectTab takes whatever is not ACHIEVEMENT for the medal
    // tab.
    if (index == ACHIEVEMENT || index == MEDAL) tabs_.select(index);
}

void AchievementPanel::selectTab(int index) {
    index_ = index;
    if (index == ACHIEVEMENT) {
        if (!achievements_) {
            achievements_ = AchievementView::instance();
            node().addChild(*achievements_);
        }
        achievements_->show();
        // Goes before updateVeiw, which starts from the view's stored choice and may still move it
        // to a tab with a reward.
        achievements_->resetTab();
        achievements_->updateVeiw();
        if (medal_) {
            medal_->hide();
            medal_->hideActions();
        }
        return;
    }
    if (!medal_) {
        medal_ = Medalview::instance();
        node().addChild(*medal_);
    }
    medal_->show();
    medal_->updateVeiw();
    if (achievements_) achievements_->hide();
}

void AchievementPanel::selectTypeItem(int tab) {
    if (achievements_) achievements_->selectTypeItem(tab);
}

void AchievementPanel::updateVeiw() {
    if (index_ == ACHIEVEMENT && achievements_) achievements_->updateVeiw();
    if (index_ == MEDAL && medal_) medal_->updateVeiw();
}

void AchievementPanel::updateScore() {
    if (medal_) medal_->updateScore();
}

} // namespace jade
