/*
 * Builds the list that a calendar tab shows from the activity table, the latest reply and the
 * known states. listOf picks the rows first, then hands the daily and limited lists to
 * sortByState, which ranks entries by weightOf and, within one weight, by opening time. Both sorts
 * are stable, so the order made earlier (the table's `order`, or the reply's) settles whatever the
 * keys leave tied.
 */
#include "module/dailyActivity/ActivityOrder.h"

#include <algorithm>

namespace jade::activityOrder {
namespace {

constexpr int notYetOpen = 0, open = 1;
constexpr int noTime = 99; ///< Where a row without an opening time sorts, by hour and by minute.

const server::ActivityActInfo* stateOf(const ActivityStates& states, const std::string& key) {
    const auto found = states.find(key);
    return found == states.end() ? nullptr : &found->second;
}

std::pair<int, int> openingOf(const ActivityMgrRow& row) {
    return row.open_time ? std::pair{row.open_time->hour, row.open_time->min} : std::pair{noTime, noTime};
}

void sortByState(std::vector<ListedActivity>& list, const ActivityStates& states, int level) {
    const auto sortKey = [&](const ListedActivity& each) {
        const auto [hour, min] = openingOf(*each.row);
        // Tuples compare from left to right, so the weight outranks the clock: an open activity of
        // 20:00 gives {0, 20, 0} and comes before one not yet open at 9:30, {1, 9, 30}.
        return std::tuple{weightOf(*each.row, stateOf(states, each.key), level), hour, min};
    };
    std::ranges::stable_sort(list, {}, sortKey);
}

} // namespace

int weightOf(const ActivityMgrRow& row, const server::ActivityActInfo* state, int level) {
    // Tested before the state, so a row above the hero's level weighs 2 even when the server calls
    // it open or has not mentioned it.
    if (level < row.level) return 2;
    if (!state) return 3;
    if (state->stat == notYetOpen) return 1;
    if (state->stat != open) return 3;
    // With `times` at 3, a `num` of 3 sinks a daily row to 3, while a limited row stays at 0 as
    // long as it is open.
    const bool isDone = static_cast<std::int64_t>(state->num) >= row.times;
    return isDone && row.atype == ActivityTab::Daily ? 3 : 0;
}

std::vector<ListedActivity> listOf(ActivityTab tab, const std::vector<server::ActivityActInfo>& reply,
                                   const ActivityStates& states, int level) {
    std::vector<ListedActivity> list;
    if (tab == ActivityTab::Limited) {
        for (const server::ActivityActInfo& entry : reply) {
            const auto row = excel::ActivityMgr.findOrLog(entry.actId);
            if (row && row->atype == ActivityTab::Limited) list.push_back({entry.actId, row});
        }
    } else {
        for (const auto& [key, row] : excel::ActivityMgr)
            if (row->atype == tab) list.push_back({key, row});
        std::ranges::stable_sort(list, {}, [](const ListedActivity& each) { return each.row->order; });
    }
    if (tab == ActivityTab::Daily || tab == ActivityTab::Limited) sortByState(list, states, level);
    return list;
}

} // namespace jade::activityOrder
