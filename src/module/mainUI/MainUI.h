#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "module/mainUI/btnActivity.h"
#include "module/task/TaskView.h"

namespace jade {

/// The main screen.
class MainUI : public Singleton<MainUI> {
public:
    void updateMapName() { notBuiltYet("MainUI.updateMapName"); }
    void updateRolePos() { notBuiltYet("MainUI.updateRolePos"); }
    void refresh() { notBuiltYet("MainUI.refresh"); }
    void updateHead() { notBuiltYet("MainUI.updateHead"); }
    void refreshQuickItem() { notBuiltYet("MainUI.refreshQuickItem"); }
    void playLvUpAuto() { notBuiltYet("MainUI.playLvUpAuto"); }
    void playExpEffect(std::int64_t) { notBuiltYet("MainUI.playExpEffect"); }
    void onClickKuangdong() { notBuiltYet("MainUI.onClickKuangdong"); }
    /// The seconds left of the VIP trial.
    std::int64_t vipExp() const {
        notBuiltYet("MainUI.vipExp");
        return 0;
    }
    void changeHpMp(std::int64_t, std::int64_t, int) { notBuiltYet("MainUI.changeHpMp"); }
    void setPkMode(int) { notBuiltYet("MainUI.setPkMode"); }
    bool isOldPlayerHead(std::int64_t) const { return false; }
    void showOldOtherHead() { notBuiltYet("MainUI.showOldOtherHead"); }
    void hide() { notBuiltYet("MainUI.hide"); }
    void show() { notBuiltYet("MainUI.show"); }
    void uiContainer(bool) { notBuiltYet("MainUI.uiContainer"); }
    void commonMap() { notBuiltYet("MainUI.commonMap"); }
    void fubenMap(std::string_view) { notBuiltYet("MainUI.fubenMap"); }
    void huodongMap(std::string_view) { notBuiltYet("MainUI.huodongMap"); }
    void setIsLockSelectMode(bool) { notBuiltYet("MainUI.setIsLockSelectMode"); }
    void showAutoHunt(bool) { notBuiltYet("MainUI.showAutoHunt"); }
    void checkGuildBuf() { notBuiltYet("MainUI.checkGuildBuf"); }
    void isVipExp(std::int64_t) { notBuiltYet("MainUI.isVipExp"); }
    void changeVipLvImage(int) { notBuiltYet("MainUI.changeVipLvImage"); }
    void isChangeVipLv(int) { notBuiltYet("MainUI.isChangeVipLv"); }
    void cleanVipBuff() { notBuiltYet("MainUI.cleanVipBuff"); }
    void hideNoticeList() { notBuiltYet("MainUI.hideNoticeList"); }
    void S_showChatPrivateByMsg() { notBuiltYet("MainUI.S_showChatPrivateByMsg"); }
    void teamCallIcon(int, int, int, const std::string&) { notBuiltYet("MainUI.teamCallIcon"); }
    void guildCallIcon(int, int, int, int, const std::string&) { notBuiltYet("MainUI.guildCallIcon"); }
    void teamCancelCall() { notBuiltYet("MainUI.teamCancelCall"); }
    void guildCancelCall() { notBuiltYet("MainUI.guildCancelCall"); }
    btnActivity& activityBtns() { return activityBtns_; }
    TaskView& getTaskView() { return taskView_; }

private:
    btnActivity activityBtns_;
    TaskView taskView_;
};

} // namespace jade
