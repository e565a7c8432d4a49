#include "module/SecretAreaDespoil/SecretAreaTrace.h"

#include "component/Widgets.h"
#include "module/SecretAreaDespoil/SecretAreaModel.h"
#include "module/common/TipDecPanel.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {
constexpr float helpWidth = 450;
}

void SecretAreaTrace::onInit() {
    find<Button>("exit").setClick(this, &SecretAreaTrace::onExit);
    find<Button>("Help").setClick([this] {
        TipDecPanel::instance().viewDec(helpWidth, SecretAreaModel::getInfoDec(), find<Node>("Help"));
    });
}

void SecretAreaTrace::onShow() {
    if (!std::exchange(isSubscribed_, true))
        EventManager::AddModuleListener(events::secretAreaUpdate, {this, &SecretAreaTrace::onUpdate});
    onUpdate();
    sec = SecretAreaModel::getCntDown();
    if (sec <= 0) return;
    Timer::remove({this, &SecretAreaTrace::step});
    step();
    Timer::add({this, &SecretAreaTrace::step}, 1);
}

void SecretAreaTrace::onUpdate() {
    const SecretAreaModel::MonsterInfo& info = SecretAreaModel::getMonsterInfo();
    const std::int64_t kills = std::max<std::int64_t>(0, info.totalNum - info.num);
    find<Text>("num").setText(fmt::format("{}/{}", kills, info.totalNum));
    find<Text>("bossState").setText(info.totalNum == 1 && info.num == 0 ? "已击杀" : "未击杀");
    find<Text>("how").setText(fmt::to_string(info.index));
}

void SecretAreaTrace::step() {
    --sec;
    find<Text>("time").setText("时间 :" + StringUtil::formatSecondsToString(static_cast<double>(sec)));
    if (sec <= 0) Timer::remove({this, &SecretAreaTrace::step});
}

void SecretAreaTrace::onExit() {
    Timer::remove({this, &SecretAreaTrace::step});
    Msg::gemsnatchLeave();
    if (std::exchange(isSubscribed_, false))
        EventManager::RemoveModuleListener(events::secretAreaUpdate, {this, &SecretAreaTrace::onUpdate});
}

} // namespace jade
