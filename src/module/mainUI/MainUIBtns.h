#pragma once

#include "component/UIBase.h"
#include "manager/ModuleRemindManager.h"

#include <optional>

namespace jade {

/// The function menu: the feature buttons that slide up from the main screen's lower edge, and go down again
/// by themselves.
class MainUIBtns : public Cell<MainUIBtns> {
public:
    static constexpr auto uiPath = "UI/Prefab/MainUIFunc";

    void onInit();

    bool isRaised() const { return isRaised_; }
    /// Slides up or down. `MainUI::onBtnUIFunc` takes the skill bar along.
    void onTelescopic();
    /// Jumps up.
    void openMenu();
    /// The mini chat shares the menu's place: it is told to show only while the menu is down.
    void checkMiniChat();
    void hideSecMenu();
    /// The layout for a screen without the orb: up, and never going down by itself.
    void chargeBtnParent();

    // What the buttons do (MainUIBtnsEntries.cpp). Links and tasks call these too.

    void onBtnRole();
    void onBtnBag();
    void onBtnEquip();
    void onBtnGodFurnace();
    void onBtnIllustrated();
    void onBtnGodWing();
    void onBtnSocial();
    void onSpecialRing();
    void onBtnMars();
    void onBtnGuild();

    void onBtnForging();
    void onBtnCompound();
    void onBtnConversion();
    void onBtnBaptize();
    void onChenghao();
    void onSoulStoneClick();
    void onEquipBranchClose();

    void onBtnTeam();
    void onBtnFriend();
    void onBtnEmail();
    void onBtnConsignment();
    void onBtnAchievement();
    void onhook();
    void onSocialBranchClose();

private:
    void bindEntries();
    void toggleBranch(Node& branch);
    void btnUpdate();
    void updateBtnSprite(const ButtonRemindStates& list);
    void changeSprite();
    void slide(float progress);
    void setRaise(float share);
    void startCountdown();
    void clock();

    Ref<Node> equipBranch_;
    Ref<Node> socialBranch_;
    Ref<UISprite> redEffect_;
    Vec2 restPosition_{0};
    /// The features that have a button in the menu.
    std::vector<std::string> btnName_;
    ButtonRemindStates redList_;
    bool isRaised_ = false;
    int second_ = 0;     ///< Until the menu goes down.
    bool shrink_ = true; ///< False while the tutorial holds the menu.
    bool isOut_ = false; ///< The fixed layout applies.
};

} // namespace jade
