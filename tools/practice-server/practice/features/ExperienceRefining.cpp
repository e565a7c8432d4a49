// Experience refining: up to five refines of gold into experience a day, while the first server days last.

#include "module/refine/RefineTables.h"
#include "practice/features/Calendar.h"
#include "practice/features/Levels.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::int64_t secondsADay = 86400;

struct Refines {
    int times = 0;
    int day = -1; ///< The server day that `times` counts.
};

Refines& today(Role& role) {
    Refines& refines = role.state<Refines>();
    if (refines.day != Calendar::serverDay()) refines = {.times = 0, .day = Calendar::serverDay()};
    return refines;
}

void sendInfo(Role& role) {
    require(role.level >= Define::expRefineOpenLv(), "角色等级60级开启");
    const int lastDay = Define::expRefineOpenDay();
    require(Calendar::serverDay() <= lastDay, "经验炼制活动已结束");
    // The event ends with the last day of the offer, at the local midnight that ends it.
    const std::int64_t left = (lastDay - Calendar::serverDay()) * secondsADay + Calendar::secondsLeftToday();
    role.send(server::exprefineRefineInfo{.remainSec = std::max<std::int64_t>(0, left),
                                          .times = today(role).times});
}

void refine(Role& role) {
    require(Calendar::serverDay() <= Define::expRefineOpenDay(), "经验炼制活动已结束");
    require(role.level < Define::expRefineMaxLevel(), "100级后不可再炼制！");
    Refines& refines = today(role);
    const auto row = excel::ExpRefine.find(refines.times + 1);
    require(row.get() != nullptr, "今日已炼制五次！");
    Wallet::pay(role, Currency::Gold, row->price);
    ++refines.times;
    Levels::gainExp(role, row->exp);
    role.send(server::exprefineRefineExp{.times = refines.times});
}

} // namespace

class ExperienceRefining : public Feature<ExperienceRefining> {
public:
    ExperienceRefining() {
        on<request::exprefineRefineInfo>(sendInfo);
        on<request::exprefineRefineExp>(refine);
    }
};

PRACTICE_FEATURE(ExperienceRefining)

} // namespace jade::practice
