/*
 * Fills the siege's page and runs its countdown. requestServerData subscribes to the countdown
 * event before it sends the request, so the listener is in place when the event comes;
 * countDownStart then reads the seconds from ActivityModel. clearData unsubscribes with the same
 * object and method.
 */
#include "module/activity/Shabake.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/activity/ActivityMsg.h"

namespace jade {

void Shabake::onInit(int id) {
    if (const auto row = ActivityModel::getActivityConf().find(id)) {
        // The days read from the opening also after a merge.
        find<Text>("txtDate").setText(fmt::format("开服第{}天 - 第{}天", row->open_day, row->close_day));
        find<Text>("txtRule").setText(row->rule_desc);
    }
    effect_ = UISprite::playOn(node(), "UI/Effect/10048");
    effect_->node().setPos(480, -180);
    find<Image>("picture").setUrl(std::string("UI/NewServerActivityPanel/Shabake/") +
                                      (ActivityModel::getMergeDayBool() ? "img135" : "img134"),
                                  true);
}

void Shabake::requestServerData(int) {
    EventManager::AddModuleListener(events::shabakeCountDown, {this, &Shabake::countDownStart});
    ActivityMsg::C_ShobakInfo();
    // std::exchange hands back the old flag, so the rewards are filled on the first request alone;
    // later ones only subscribe and ask again.
    if (std::exchange(rewardsShown_, true)) return;
    const auto castle = ActivityModel::getShobakConfig().find(1);
    if (castle) gridList_.fill(find<Node>("rewards"), ActivityModel::getCndRewardById(castle->reward));
}

void Shabake::countDownStart() {
    countDown_.start(node(), find<Text>("txtTime"), ActivityModel::getShobakSec(), false);
}

void Shabake::clearData() {
    EventManager::RemoveModuleListener(events::shabakeCountDown, {this, &Shabake::countDownStart});
}

} // namespace jade
