// The main screen's buttons that lead to other features.

#include "Config.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/SecretAreaDespoil/SecretAreaDespoil.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/gm/GmPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/rank/RankPanel.h"
#include "module/recharge/RechargePanel.h"
#include "module/strengthen/StrengthenPanel.h"
#include "module/systemSet/SystemSetPanel.h"
#include "module/vip/VipPanel.h"

namespace jade {

// Each path is relative to the main screen's node and has to lead to a Button, since the result of
// find is used without a test.
void MainUI::bindEntries() {
    static constexpr std::pair<std::string_view, void (MainUI::*)()> entries[]{
        {"rightTop/rankings", &MainUI::onRankPanel},
        {"rightTop/achievement", &MainUI::onAchievement},
        {"rightTop/strengthen", &MainUI::onStrengthen},
        {"rightTop/mijing", &MainUI::onMijing},
        {"heroHead/vip/Button", &MainUI::onVIP},
        {"heroHead/recharge/Button", &MainUI::onRecharge},
        {"heroHead/playerIcon", &MainUI::onAtkPatternBg},
        {"expBar/hpMp", &MainUI::onBtnUIFunc},
        {"skill/bag", &MainUI::mainUIbag},
        {"skill/sRing", &MainUI::onSpeciaRing},
    };
    for (const auto& [path, handler] : entries) find<Button>(path).setClick(this, handler);
}

// The menu toggles on every platform, just as it does from expBar/hpMp. Where Config::isPhone() is
// false, GmPanel opens as well.
void MainUI::onAtkPatternBg() {
    if (!Config::isPhone()) GmPanel::instance().show();
    onBtnUIFunc();
}

void MainUI::onRankPanel() {
    RankPanel::instance().show();
}

// Despite its name and node path, this leads to SystemSetPanel. The achievements open from
// MainUIBtns::onBtnAchievement.
void MainUI::onAchievement() {
    SystemSetPanel::instance().show();
}

void MainUI::onStrengthen() {
    StrengthenPanel::instance().show();
}

void MainUI::onMijing() {
    SecretAreaDespoil::instance().show();
}

void MainUI::onVIP() {
    VipPanel::instance().show();
}

void MainUI::onRecharge() {
    RechargePanel::open();
}

// Goes through the menu's handler instead of opening the bag directly, so that the lack_medicine
// push is removed here too.
void MainUI::mainUIbag() {
    mainUIBtns_->onBtnBag();
}

// The same event as in MainUIBtns::onSpecialRing; a change to one usually concerns the other.
void MainUI::onSpeciaRing() {
    EventManager::Notify(events::openSpecialRingPanel);
}

} // namespace jade
