#pragma once

#include "component/Window.h"
#include "module/mainUI/BuffIcons.h"
#include "module/mainUI/HeroStatus.h"
#include "module/mainUI/NoticeList.h"
#include "module/mainUI/PkSelector.h"
#include "module/mainUI/QuickSlots.h"
#include "module/mainUI/SkillBar.h"

namespace jade {

class btnActivity;
class KillView;
class MainUIBtns;
class mainUIeffectPos;
class NowPositionView;
class OtherPlayerHend;
class TaskView;
struct OtherHead;

/// The main screen, which lies over the live map. It is built once, and is the one address of its parts for
/// the rest of the game: most of its operations are described by the part that they are passed on to.
class MainUI : public Window<MainUI> {
public:
    static constexpr auto uiPath = "UI/Prefab/MainUI";

    TaskView& getTaskView() const;
    MainUIBtns& mainUIBtns() const;
    btnActivity& activityBtns() const;
    mainUIeffectPos& activityEffects() const;

    // The screen as a whole

    /// Puts the screen in its place, or parks it out of sight, where it goes on running.
    void uiContainer(bool isOn);
    /// Raises the function menu and the skill bar, or lowers them.
    void onBtnUIFunc();
    /// Raises both at once.
    void openMenu();
    /// Slides the skill bar alone.
    void onTelescopic() { skills_->slide(); }
    /// Some channels want a barer screen. Nothing undoes it.
    void setShield(const std::string& channel);
    void updateMapName();
    void updateRolePos();

    // The tracker

    void commonMap();
    void fubenMap(std::string_view type = {});
    void huodongMap(std::string_view type);
    void onClickKuangdong();

    // The hero's status

    void refresh() { status_->showLevel(); }
    void updateHead() { status_->showPortrait(); }
    void changeHpMp(std::int64_t num, std::int64_t maxNum, int tp) { status_->changeHpMp(num, maxNum, tp); }
    void changeVipLvImage(int vipLv) { status_->showVipBadge(vipLv); }
    void isChangeVipLv(int vipLv) { buffs_->showVipLevel(vipLv); }
    /// Takes the seconds that are left of the VIP trial; 0 when none runs.
    void isVipExp(std::int64_t vipExp);
    std::int64_t vipExp() const { return status_->vipExp; }
    void checkGuildBuf() { buffs_->showGuildLevel(); }
    void cleanVipBuff() { buffs_->cleanVipBuff(); }
    void refreshHeadIcon(const server::buffQuery& buffs) { buffs_->setServerBuffs(buffs); }

    // Presentations (MainUIEffects.cpp)

    void playExpEffect(std::int64_t exp);
    void playLvUpAuto();
    void playTaskEff();
    void playKillView(const server::cbtxKillBroad& kill);
    void bagItemFly(const std::vector<std::string>& itemIds);
    void hideSkillIcon(std::int64_t skillID) { skills_->hideSkillIcon(skillID); }
    void flyToQuick(const Node& src, std::int64_t skillID) { skills_->flyToQuick(src, skillID); }
    /// `targetPath` starts at the canvas. Nothing flies unless it names a picture.
    void flyToSystemIcon(const Node& src, const std::string& iconAssetPath, std::string_view targetPath);

    // Fighting

    void skillQuick(const server::skillQuick& bar);
    void skillCd(std::int64_t skillID, double leftTime) { skills_->skillCd(skillID, leftTime); }
    void refreshQuickItem() { quickSlots_->refreshQuickItem(); }
    void refreshRing() { quickSlots_->refreshRing(); }
    void ringCdTime(std::int64_t cdSec) { quickSlots_->ringCdTime(cdSec); }
    void showAutoHunt(bool visible) { quickSlots_->showAutoHunt(visible); }
    void setPkMode(int mode) { pkSelector_->setPkMode(mode); }
    void setIsLockSelectMode(bool isLock) { pkSelector_->setLocked(isLock); }

    // Notices

    void mainShowNoticeIcon(std::string_view iconName, bool state) { notices_->showIcon(iconName, state); }
    void hideNoticeList() { notices_->hideNoticeList(); }
    void friendHandle(int num) { notices_->showFriendRequests(num); }
    void S_showCzlcByFirstVip() { notices_->offerGrowthFund(); }
    void S_showEmailByMsg(bool isShow) { notices_->showIcon("Email", isShow); }
    void S_showChatPrivateByMsg() { notices_->showPrivateChat(); }
    void showDealByMsg(std::string name) { notices_->showDeal(std::move(name)); }
    void teamCallIcon(int mapId, std::int64_t posX, std::int64_t posZ, std::string name) {
        notices_->setSummons(SummonsKind::Team, PendingSummons{mapId, posX, posZ, 1, std::move(name)});
    }
    void guildCallIcon(int mapId, std::int64_t posX, std::int64_t posZ, int type, std::string name) {
        notices_->setSummons(SummonsKind::Guild, PendingSummons{mapId, posX, posZ, type, std::move(name)});
    }
    void teamCancelCall() { notices_->setSummons(SummonsKind::Team, std::nullopt); }
    void guildCancelCall() { notices_->setSummons(SummonsKind::Guild, std::nullopt); }

    // The head of the selected player

    void showOtherHead(const OtherHead& data);
    void showOldOtherHead();
    void hideOtherHead();
    bool isOldPlayerHead(std::int64_t id) const;
    /// Null until a player has been selected.
    OtherPlayerHend* otherHead() const;

    // The buttons that open windows (MainUIEntries.cpp)

    void onRankPanel();
    /// Opens the settings.
    void onAchievement();
    void onStrengthen();
    void onMijing();
    void onVIP();
    void onRecharge();
    void mainUIbag();
    void onSpeciaRing();

private:
    void onInit() override;
    void onShow() override;
    void bindEntries();
    void buildSubViews();
    void hideUI(const std::string& windowName);
    void showUI(const std::string& windowName);
    void onAtkPatternBg();
    void reportPosition();

    Ref<HeroStatus> status_;
    Ref<BuffIcons> buffs_;
    Ref<SkillBar> skills_;
    Ref<QuickSlots> quickSlots_;
    Ref<PkSelector> pkSelector_;
    Ref<NoticeList> notices_;

    Ref<TaskView> taskView_;
    Ref<NowPositionView> nowPosView_;
    Ref<MainUIBtns> mainUIBtns_;
    Ref<btnActivity> activityBtns_;
    Ref<mainUIeffectPos> activityEffects_;
    Ref<OtherPlayerHend> otherHead_;
    Ref<KillView> killView_;

    std::optional<Vec2> reportedPosition_;
};

} // namespace jade
