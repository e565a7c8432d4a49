#include "module/expPerMin/ExpPerMin.h"

#include "component/Widgets.h"
#include "engine/core/Census.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double windowSeconds = 60;
constexpr std::int64_t tenThousand = 10000;

} // namespace

ExpPerMin::ExpPerMin() {
    Census::track(this, "ExpPerMin.expList", expList_);
}

void ExpPerMin::addGain(std::int64_t exp) {
    instance().expList_.push_back({Timer::now(), exp});
}

void ExpPerMin::setShown(bool isShown) {
    ExpPerMin& meter = instance();
    isShown ? meter.show() : meter.hide();
}

void ExpPerMin::onInit() {
    draw(0);
    // It keeps counting while hidden, so that the gains of a visit age out before the next.
    Timer::add({this, &ExpPerMin::tick}, 1);
}

void ExpPerMin::tick() {
    const double now = Timer::now();
    while (!expList_.empty() && now - expList_.front().time > windowSeconds) expList_.pop_front();
    std::int64_t sum = 0;
    for (const Gain& gain : expList_) sum += gain.exp;
    draw(sum);
}

void ExpPerMin::draw(std::int64_t sum) {
    // The same figure is not written again, so that a hidden meter's ticks cost nothing.
    if (std::exchange(drawnSum_, sum) == sum) return;
    const std::string amount =
        sum >= tenThousand ? fmt::format("{}万", sum / tenThousand) : fmt::format("{}", sum);
    find<Text>("Text").setText(fmt::format("{} <color=#F9E4A5FF>经验/分钟</color>", amount));
}

} // namespace jade
