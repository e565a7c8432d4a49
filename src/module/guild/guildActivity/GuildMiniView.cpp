/*
 * Runs a one-second countdown shared by the boss and bonfire trackers. An update event leads to
 * the subclass's update(), which reads its data from GuildActivityProxy, hands the seconds to
 * startCount and draws the rest. From then on tick() lowers the time, passes it back to the proxy
 * through storeTime and redraws it until it reaches zero.
 */
#include "module/guild/guildActivity/GuildMiniView.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/common/TipDecPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/guildActivity/GuildActivityProxy.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto green = "00FF00FF";
constexpr auto red = "FF0000FF";
/// From here down, the time left is drawn in red.
constexpr std::int64_t lastSeconds = 10;

std::string coloured(std::string_view color, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", color, text);
}

} // namespace

void GuildMiniView::onInit() {
    find<Button>("quit").setClick([] { Msg::fubenLeave(); });
    find<Button>("Help").setClick(
        this, [this] { TipDecPanel::instance().viewConfigDec(helpKey_, find<Node>("Help")); });
    EventManager::AddModuleListener(updateEvent_, {this, &GuildMiniView::update});
}

// Both the timer and the listener are bound to this object, so this has to run before the view
// goes away.
void GuildMiniView::clearData() {
    stopCount();
    EventManager::RemoveModuleListener(updateEvent_, {this, &GuildMiniView::update});
}

void GuildMiniView::startCount(std::int64_t seconds) {
    time_ = seconds;
    // A running timer is kept and goes on from the new time, since a second one would take off two
    // seconds at once. If zero arrives while the count runs, the next tick draws zero and stops
    // it.
    if (timeRuning_ || time_ == 0) return;
    timeRuning_ = true;
    Timer::add({this, &GuildMiniView::tick}, 1);
}

void GuildMiniView::stopCount() {
    Timer::remove({this, &GuildMiniView::tick});
    timeRuning_ = false;
}

/// The time is first drawn here, a second after the count began.
void GuildMiniView::tick() {
    // The floor keeps the time from passing below zero: a count at 0 gives max(-1, 0) = 0, which
    // also meets the stop condition below.
    time_ = std::max<std::int64_t>(time_ - 1, 0);
    storeTime(time_);
    // The colour follows the time already lowered, so a count of 11 becomes 10 and is drawn in
    // red.
    find<Text>("time").setText(coloured(time_ <= lastSeconds ? red : green,
                                        StringUtil::formatSecondsToString(static_cast<double>(time_))));
    if (time_ == 0) stopCount();
}

GuildBossMiniView::GuildBossMiniView() : GuildMiniView(events::updateGuildBossMini, "guildBoss") {}

void GuildBossMiniView::update() {
    const GuildActivityProxy::BossMiniData* data = GuildActivityProxy::getBossMiniViewData();
    // Without data the tracker keeps what it last drew, and no count is started.
    if (!data) return;
    startCount(data->secLeft);
    find<Text>("state").setText(data->hasKill ? coloured(red, "已击杀") : coloured(green, "可击杀"));
}

void GuildBossMiniView::storeTime(std::int64_t seconds) {
    GuildActivityProxy::setBossMiniViewTime(seconds);
}

GuildFireMiniView::GuildFireMiniView() : GuildMiniView(events::updateGuildFireMini, "guildFire") {}

void GuildFireMiniView::update() {
    const GuildActivityProxy::FireMiniData* data = GuildActivityProxy::getFireMiniViewData();
    if (!data) return;
    startCount(data->secLeft);
    find<Text>("gainExp").setText(data->exp);
    find<Text>("residueTotal")
        .setText(
            coloured(data->wineLeft <= 0 ? red : green, fmt::format("{}/{}", data->wineLeft, data->wineCap)));
}

void GuildFireMiniView::storeTime(std::int64_t seconds) {
    GuildActivityProxy::setFireMiniViewTime(seconds);
}

} // namespace jade
