// Where the buttons of the function menu lead.

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedEvents.h"
#include "module/DelegateSell/DelegateSellPanel.h"
#include "module/Mars/MarsView.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/achievement/AchievementPanel.h"
#include "module/bag/BagPanel.h"
#include "module/combination/CombinationPanel.h"
#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/forging/ForgingPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/furnace/FurnacePanel.h"
#include "module/guild/GuildEvents.h"
#include "module/mail/MailPanel.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/misc/Tip.h"
#include "module/precious/PreciousPanel.h"
#include "module/push/PushPanel.h"
#include "module/rolePanel/RolePanel.h"
#include "module/team/TeamPanel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {

namespace {

// The page that onBtnConversion selects in PreciousPanel.
constexpr int exchangePage = 2;
// Inclusive: level 60 passes and 59 gets the tip. The tip in onhook spells the number out, so the
// two have to change together.
constexpr int offlineHuntLevel = 60;

} // namespace

// The paths are relative to the menu's node, and each has to lead to a Button, since the result of
// find is used without a test. In the left/ and right/ paths the middle part is the group node
// that btnUpdate switches on or off when btnName_ contains that name; renaming a group therefore
// affects both methods.
void MainUIBtns::bindEntries() {
    static constexpr std::pair<std::string_view, void (MainUIBtns::*)()> entries[]{
        {"left/role/btnRole", &MainUIBtns::onBtnRole},
        {"left/bag/btnBag", &MainUIBtns::onBtnBag},
        {"left/equip/btnEquip", &MainUIBtns::onBtnEquip},
        {"left/godFurnace/btnGodFurnace", &MainUIBtns::onBtnGodFurnace},
        {"left/Illustrated/btnIllustrated", &MainUIBtns::onBtnIllustrated},
        {"right/godWing/btnGodWing", &MainUIBtns::onBtnGodWing},
        {"right/social/btnSocial", &MainUIBtns::onBtnSocial},
        {"right/SpecialRing/btnSpecialRing", &MainUIBtns::onSpecialRing},
        {"right/Mars/btnMars", &MainUIBtns::onBtnMars},
        {"right/guild/btnGuild", &MainUIBtns::onBtnGuild},
        {"equipBranch/forging", &MainUIBtns::onBtnForging},
        {"equipBranch/compound", &MainUIBtns::onBtnCompound},
        {"equipBranch/conversion", &MainUIBtns::onBtnConversion},
        {"equipBranch/baptize", &MainUIBtns::onBtnBaptize},
        {"equipBranch/chenghao", &MainUIBtns::onChenghao},
        {"equipBranch/soulStone", &MainUIBtns::onSoulStoneClick},
        {"equipBranch/close", &MainUIBtns::onEquipBranchClose},
        {"socialBranch/team", &MainUIBtns::onBtnTeam},
        {"socialBranch/friend", &MainUIBtns::onBtnFriend},
        {"socialBranch/Email", &MainUIBtns::onBtnEmail},
        {"socialBranch/consignment", &MainUIBtns::onBtnConsignment},
        {"socialBranch/achievement", &MainUIBtns::onBtnAchievement},
        {"socialBranch/on-hook", &MainUIBtns::onhook},
        {"socialBranch/close", &MainUIBtns::onSocialBranchClose},
    };
    // A choice leaves its menu open: it folds by its close or toggle, with the others or by the menu's own
    // timer.
    for (const auto& [path, handler] : entries) find<Button>(path).setClick(this, handler);
}

void MainUIBtns::onBtnRole() {
    RolePanel::openOnHero();
}

// The bag button beside the skills comes here as well, through MainUI::mainUIbag, so both ways of
// opening the bag also remove the lack_medicine push.
void MainUIBtns::onBtnBag() {
    BagPanel::openWithQuickBuy();
    PushPanel::removePush("lack_medicine");
}

// A second press closes the branch again. Either press restarts the menu's countdown through
// toggleBranch.
void MainUIBtns::onBtnEquip() {
    toggleBranch(*equipBranch_);
}

void MainUIBtns::onBtnGodFurnace() {
    FurnacePanel::instance().show();
}

// Only announces the wish to open; the panel is left to whoever listens to the event.
void MainUIBtns::onBtnIllustrated() {
    EventManager::Notify(events::openIllustratedPanel);
}

// Sends a message and shows no panel itself, unlike onBtnGodFurnace or onBtnMars.
void MainUIBtns::onBtnGodWing() {
    Msg::wingWingInfo();
}

// Works like onBtnEquip, on the other branch. The two are independent, so opening one does not
// close the other.
void MainUIBtns::onBtnSocial() {
    toggleBranch(*socialBranch_);
}

// Sends the same event as MainUI::onSpeciaRing, so the button in the menu and the one beside the
// skills lead to the same place.
void MainUIBtns::onSpecialRing() {
    EventManager::Notify(events::openSpecialRingPanel);
}

void MainUIBtns::onBtnMars() {
    MarsView::instance().show();
    // The string is the key of the push entry and has to match the one it was added under.
    PushPanel::removePush("zhanshen");
}

void MainUIBtns::onBtnGuild() {
    EventManager::Notify(events::openGuild);
}

void MainUIBtns::onBtnForging() {
    ForgingPanel::instance().show();
}

void MainUIBtns::onBtnCompound() {
    CombinationPanel::instance().show();
}

void MainUIBtns::onBtnConversion() {
    // The page is chosen before the request goes out, so it is already set when an answer arrives.
    // The panel is not shown here.
    PreciousPanel::instance().currPage = exchangePage;
    Msg::digsRecord();
}

void MainUIBtns::onBtnBaptize() {
    EquipBaptizePanel::instance().show();
}

// Like onBtnGodWing, this sends a message and leaves the display to others.
void MainUIBtns::onChenghao() {
    Msg::titleTitleInfo();
}

void MainUIBtns::onSoulStoneClick() {
    EventManager::Notify(events::openSoulStone);
}

// Serves the close button and also hideSecMenu, which folds both branches when the menu goes down.
// Closing a branch that is already closed changes nothing, and unlike toggleBranch this leaves the
// countdown alone.
void MainUIBtns::onEquipBranchClose() {
    equipBranch_->SetActive(false);
}

void MainUIBtns::onBtnTeam() {
    TeamPanel::instance().show();
}

void MainUIBtns::onBtnFriend() {
    FriendPanel::instance().show();
}

// The Email icon of the notice list calls this too. The active mail is reset before the query, so
// a choice from an earlier visit is not carried over, and the new_mail push goes away by either
// route.
void MainUIBtns::onBtnEmail() {
    MailPanel::instance().setActiveMailID({});
    Msg::mailQuery();
    PushPanel::removePush("new_mail");
}

void MainUIBtns::onBtnConsignment() {
    DelegateSellPanel::instance().show();
}

void MainUIBtns::onBtnAchievement() {
    AchievementPanel::instance().show();
    PushPanel::removePush("achieve");
}

void MainUIBtns::onhook() {
    // The level is read from the player at each press, so the button starts to work as soon as the
    // level is reached, without being bound again.
    if (PlayerManager::player().level >= offlineHuntLevel)
        Msg::offlineQuery();
    else
        Tip::show("60级开启");
}

// The counterpart of onEquipBranchClose, with the same two callers: its own close button and
// hideSecMenu.
void MainUIBtns::onSocialBranchClose() {
    socialBranch_->SetActive(false);
}

} // namespace jade
