/*
 * Runs two one-second countdowns, one to the boss's return and one to the end of the event, and
 * shows the boss as the latest report describes it. A report leads to one of three displays: no
 * boss or place, a living boss with its picture, or the time until it returns. Each timer is known
 * by its object and method, so removing it takes the same pair that added it. Quitting and
 * `clearData` both stop the two countdowns.
 */
#include "module/mirageTemple/InstanceLeft.h"

#include "common/CreatureTables.h"
#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// The picture of each of the five places; the codes above 5 have none.
std::optional<std::string_view> placePicture(int pos) {
    // Indexed by place minus one, so the order here counts and not the numbers in the names: place
    // 3 takes p2.
    constexpr std::string_view pictures[] = {"UI/shiMuMiZhen/p4", "UI/shiMuMiZhen/p5", "UI/shiMuMiZhen/p2",
                                             "UI/shiMuMiZhen/p1", "UI/shiMuMiZhen/p3"};
    if (pos < 1 || pos > std::ssize(pictures)) return std::nullopt;
    return pictures[pos - 1];
}

} // namespace

void InstanceLeft::onInit() {
    find<Button>("Quit").setClick(this, &InstanceLeft::onQuit);
    find<Button>("Tip").setClick([this] {
        find<Node>("CommonTipsBox").SetActive(true);
        UIManager::startAnyClick({this, [this] { find<Node>("CommonTipsBox").SetActive(false); }});
    });
}

void InstanceLeft::templeBossInfo(const std::string& id, std::int64_t seconds, int place) {
    bossId = id;
    cntDown = seconds;
    pos = place;
    Image& location = find<Image>("imgLocaltion");
    if (id.empty() || place == 0) {
        find<Node>("txt6").SetActive(false);
        location.node().SetActive(false);
        if (seconds == 0) find<Text>("txtBossName").setText("已死亡");
        return;
    }
    find<Node>("txt6").SetActive(true);
    if (const auto picture = placePicture(place)) location.setUrl(*picture);
    // Zero seconds means that the boss lives. The countdown has to stop, or its next step would
    // write a time over the name.
    if (seconds == 0) {
        Timer::remove({this, &InstanceLeft::stepRevive});
        if (const auto monster = excel::Monster.findOrLog(id))
            find<Text>("txtBossName").setText(monster->name);
        // A place above 5 set no new picture, so the image is hidden rather than left showing an
        // earlier place.
        location.node().SetActive(placePicture(place).has_value());
        return;
    }
    location.node().SetActive(false);
    Timer::add({this, &InstanceLeft::stepRevive}, 1);
}

void InstanceLeft::templeJoinIn(std::int64_t seconds) {
    avtiCntDown = seconds;
    Timer::add({this, &InstanceLeft::stepEvent}, 1);
}

void InstanceLeft::clearData() {
    if (InstanceLeft* panel = ifBuilt()) panel->stopCountdowns();
}

void InstanceLeft::stepRevive() {
    --cntDown;
    find<Text>("txtBossName").setText(StringUtil::formatSecondsToString(static_cast<double>(cntDown), 2));
}

void InstanceLeft::stepEvent() {
    --avtiCntDown;
    find<Text>("txtTime").setText("活动时间" +
                                  StringUtil::formatSecondsToString(static_cast<double>(avtiCntDown)));
}

void InstanceLeft::stopCountdowns() {
    Timer::remove({this, &InstanceLeft::stepRevive});
    Timer::remove({this, &InstanceLeft::stepEvent});
}

void InstanceLeft::onQuit() {
    Msg::templeLeave();
    hide();
    stopCountdowns();
}

} // namespace jade
