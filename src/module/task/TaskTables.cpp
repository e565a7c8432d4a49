/*
 * Turns rows of the task tables into the rewards they pay, and finds daily rows by type and by
 * level. A story task lists its items under keys, while a daily task takes a percentage of a base
 * amount, chosen by its stars. Lookups that match nothing end in null or 0.
 */
#include "module/task/TaskTables.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "store/ItemTables.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr int everyone = 0;

// Stars count from 1, so 3 stars read the third percentage: a base of 200 at 150 percent gives
// 300. Multiplying before dividing keeps the precision; the division then drops any fraction.
std::int64_t shareFor(int stars, std::int64_t base, const std::vector<int>& percents) {
    if (stars < 1 || stars > std::ssize(percents)) return 0;
    return base * percents[static_cast<std::size_t>(stars - 1)] / 100;
}

} // namespace

TaskRow::Item TaskRow::Item::fromLiteral(const Literal& value) {
    const std::vector<std::string> fields = split(value.text(), "|");
    const auto count = fields.size() == 3 ? toInteger(fields[1]) : std::nullopt;
    // Reached both by a wrong number of fields and by a count that is no integer.
    if (!count) fail("expected \"id|count|bound\"");
    return {{.itemId = fields[0], .cnt = *count, .bind = fields[2] == "1"}};
}

RewardList TaskRow::rewardsFor(Job job, Sex sex) const {
    RewardList list;
    if (exp > 0) list.push_back({.itemId = std::string(ItemId::exp), .cnt = exp});
    if (bindmoney > 0) list.push_back({.itemId = std::string(ItemId::bindMoney), .cnt = bindmoney});
    // Class 2 and sex 1 make key 21. A key without an entry adds nothing.
    for (const int key : {everyone, static_cast<int>(job) * 10 + static_cast<int>(sex)})
        if (const auto items = reward.find(key); items != reward.end())
            list.insert(list.end(), items->second.begin(), items->second.end());
    return list;
}

std::int64_t DailyRewardRow::expFor(int stars) const {
    return shareFor(stars, exp, expRatio);
}

std::int64_t DailyRewardRow::featsFor(int stars) const {
    return shareFor(stars, feats, featsRatio);
}

RowPtr<DailyTypeRow> findDailyType(std::string_view type) {
    return excel::dailyTask::dailyType.findIf([&](const DailyTypeRow& row) { return row.xmlName == type; });
}

RowPtr<DailyRewardRow> findDailyReward(std::string_view type, int level) {
    if (type != slayerType) {
        Log::error("the daily type {} has no table of rewards", type);
        return nullptr;
    }
    return excel::dailyTask::Chumo.findIf([&](const DailyRewardRow& row) { return row.covers(level); });
}

} // namespace jade
