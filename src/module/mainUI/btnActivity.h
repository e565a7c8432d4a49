#pragma once

#include "component/UIBase.h"
#include "manager/ModuleRemindManager.h"

namespace jade {

class Text;

/// The activity bar: the buttons of events and shops along the top of the main screen. Collapsed, it keeps
/// only a few of them, or gives its place to the head of a boss or of another player.
class btnActivity : public Cell<btnActivity> {
public:
    static constexpr auto uiPath = "UI/Prefab/btnActivity";

    /// The node of each feature that has a button in the bar, or in its overlay, by the feature's id.
    static std::map<std::string, Node*> findButtons(const Node& bar);

    void onInit();
    /// Expands, whatever it showed before.
    void compelOpen();
    /// Takes the merged server's picture, once there has been a merge.
    void changeBtnIcon();
    /// Forgets what the server said of the role that has left.
    void clearUp();

    // The countdowns (btnActivityCountdowns.cpp)

    /// The activity button counts down to this activity, whose entry is then offered.
    void activityBegin(const std::string& activityId, std::int64_t cntDown);
    /// The activity button is plain again. An offer of entry that is still due stays so.
    void activityEnd();
    /// The activity that the button shows; empty for none.
    const std::string& actId() const { return actId_; }
    /// The button of the limited offer counts down.
    void jueBanStart(std::int64_t remainSec);

    // What the buttons do (btnActivityEntries.cpp). Links call these too.

    void onFightingBoss();
    void onShop();
    void onTreasureHunt();
    void onRewardHall();
    void onWonderfulActivities();
    void onServiceActivities();
    void onFirstCharge();
    void onEmperorWar();
    void onExpedition();
    void onActivity();
    void onExpRefining();
    void onRedEnvelope();
    void onJuebanGift();
    void onYueka();
    /// Expands or collapses.
    void onOpen();

private:
    /// The head to which the collapsed bar gives way.
    enum class Head { Boss = 1, OtherPlayer = 2 };

    struct BarButton {
        std::string systemId;
        Ref<Node> node;
        /// Only of a button that the server switches: whether it is on.
        std::optional<bool> serverState;
    };

    void bindEntries();
    void listen();

    void btnUpdate();
    bool shouldShow(const BarButton& button, int level) const;
    void serverControlBtn(const std::string& name, int state);
    void showButton(const BarButton& button, bool isShown);
    void showGroup(bool isShown);

    void setOpen(bool isOpen);
    void hideUI(int type);
    void showUI();
    void refreshBtn();
    bool showHead() const;

    void updateBtnSprite(const ButtonRemindStates& list);
    void changeSprite();
    void changeChargeImage();
    void newServerShowNew();
    void wonderfulShowNew(bool isShow);

    void startActivity(std::int64_t cntDown, const std::string& activityId);
    void timerCallback();
    void offerEntry(const std::string& activityId);
    void removeActivityEffect();
    void juebanCnt();

    std::vector<BarButton> buttons_;
    Ref<Node> btns_;
    Ref<Node> serviceNew_;
    Ref<Text> activityText_;
    Ref<Text> juebanText_;
    Ref<UISprite> redEffect_;
    Ref<UISprite> activityEffect_;

    bool isOpen_ = true;
    Head curType_ = Head::Boss;
    ButtonRemindStates redList_;
    std::string actId_;
    std::int64_t cntDown_ = 0;
    std::int64_t remainSec_ = 0;
};

} // namespace jade
