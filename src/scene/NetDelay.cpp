/*
 * Turns the arrival times of ticks into a delay reading. Arrivals and frame times are noted as
 * they happen; between enterScene and exitScene a timer calls read, which keeps the worst delay of
 * a short window. That maximum drives the icon, the text, the warning and the choice to predict
 * movement.
 */
#include "scene/NetDelay.h"

#include "common/Motion.h"
#include "component/Widgets.h"
#include "module/misc/NetWorkWarnTip.h"
#include "utils/Timer.h"

namespace jade {
namespace {

// In milliseconds.
constexpr double leastShown = 10;
constexpr double fairFrom = 80;
constexpr double badFrom = 200;
constexpr double warnAbove = 5000;
constexpr double mostShown = 9999;

// In seconds.
constexpr double graceOnEntry = 7;
constexpr double windowLength = 3;
constexpr double hitchMemory = 3;
constexpr double predictionHold = 8;
constexpr double warningPause = 25;

struct Look {
    const char* icon;
    Color color;
};
// Indexed by Level, so the order must stay Good, Fair, Bad, whatever the icon numbers suggest.
constexpr std::array looks{Look{"UI/MainUI/wifi1", Color::rgb(0x17d009)},
                           Look{"UI/MainUI/wifi3", Color::rgb(0xf09600)},
                           Look{"UI/MainUI/wifi2", Color::rgb(0xf0000f)}};

} // namespace

void NetDelay::init(Text& txtWifiDelay, Image& imgWifi, Text& txtSync) {
    NetDelay& self = instance();
    self.txtWifiDelay_ = txtWifiDelay;
    self.imgWifi_ = imgWifi;
    self.txtSync_ = txtSync;
}

// Two arrivals in the future make the delay read 0 until then, while the new map settles.
void NetDelay::enterScene() {
    // One arrival would not do: the jump from the last real one to the future stamp would itself
    // count as a gap of seven seconds or more. The total of 1 lets read work at once.
    for (int arrival = 0; arrival < 2; ++arrival) updateLastRecvMsgTime(Timer::now() + graceOnEntry, 1);
    Timer::add({&instance(), &NetDelay::read}, 1);
}

void NetDelay::exitScene() {
    Timer::remove({&instance(), &NetDelay::read});
    instance().maxNetDelay_ = leastShown;
}

void NetDelay::onFrame() {
    NetDelay& self = instance();
    const double now = Timer::now();
    // The first frame has no predecessor and counts as 0.
    const double interval = now - std::exchange(self.lastFrameTime_, now).value_or(now);
    if (interval > self.frameHitch_) {
        self.frameHitch_ = interval;
        self.hitchRaisedAt_ = now;
    } else if (now - self.hitchRaisedAt_ > hitchMemory) {
        // Cleared three seconds after it was raised; the next frame then sets a new value.
        self.frameHitch_ = 0;
    }
}

void NetDelay::updateLastRecvMsgTime(double time, std::optional<double> totalTime) {
    NetDelay& self = instance();
    self.previousRecvTime_ = self.lastRecvTime_;
    // The maximum keeps a future stamp from enterScene in force. With a stamp of 107, a tick at
    // 101 leaves both times at 107, and the gap stays 0.
    self.lastRecvTime_ = std::max(self.lastRecvTime_.value_or(time), time);
    self.lastRecvTotalTime_ = totalTime;
}

double NetDelay::getNetDelay() {
    const NetDelay& self = instance();
    if (!self.lastRecvTime_ || !self.previousRecvTime_) return 0;
    // The larger of the last finished gap and the one still open, so a silent server shows before
    // its next tick comes. At twenty ticks a second, a gap of 0.25 s with a hitch of 0.05 s gives
    // 0.25 - 0.05 - 0.05 = 0.15 s.
    const double gap =
        std::max(*self.lastRecvTime_ - *self.previousRecvTime_, Timer::now() - *self.lastRecvTime_);
    return std::max(gap - self.frameHitch_ - 1.0 / frameRate, 0.0);
}

bool NetDelay::isAheadGo() {
    const std::optional<double> lastBad = instance().lastAheadGoTime_;
    // The second half stops flicker: a reading of 150 ms predicts only while it is the maximum,
    // but one of 200 ms or more keeps predicting for eight seconds.
    return getMaxDelay() > MAX_NET_DELAY_CLIENT_AHEAD_GO ||
           (lastBad && Timer::now() - *lastBad < predictionHold);
}

void NetDelay::read() {
    if (!lastRecvTotalTime_) return;
    // Within a window the maximum can only rise. Emptying it here makes the next reading count,
    // even a lower one.
    if (!windowEnd_ || Timer::now() > *windowEnd_) {
        maxNetDelay_.reset();
        windowEnd_ = Timer::now() + windowLength;
    }
    const double delay = std::min(getNetDelay() * 1000, mostShown);
    if (!maxNetDelay_ || delay > *maxNetDelay_) takeMaximum(delay);
    showDelay();
}

void NetDelay::takeMaximum(double delay) {
    maxNetDelay_ = delay;
    const Level level = delay < fairFrom ? Level::Good : delay < badFrom ? Level::Fair : Level::Bad;
    // level_ starts empty, so the first reading sets the icon too.
    if (std::exchange(level_, level) != level) showLevel(level);
    if (level != Level::Bad) return;

    const double now = Timer::now();
    lastAheadGoTime_ = now;
    if (delay <= warnAbove || (lastWarningTime_ && now - *lastWarningTime_ <= warningPause)) return;
    lastWarningTime_ = now;
    NetWorkWarnTip::show();
}

void NetDelay::showLevel(Level level) {
    if (level != Level::Bad) NetWorkWarnTip::hide();
    // init sets the three widgets together, so testing one is enough.
    if (!imgWifi_) return;
    const Look& look = looks[static_cast<std::size_t>(level)];
    imgWifi_->setUrl(look.icon);
    txtWifiDelay_->setColor(look.color);
}

void NetDelay::showDelay() {
    if (!txtWifiDelay_) return;
    const double shown = std::max(getMaxDelay(), leastShown);
    txtWifiDelay_->setText(shown >= mostShown ? ">9999 ms" : fmt::format("{} ms", static_cast<int>(shown)));
    txtSync_->setText(isAheadGo() ? "- SS" : "- FS");
}

} // namespace jade
