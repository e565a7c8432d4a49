#pragma once

#include "module/dailyActivity/ActivityTables.h"
#include "wire/ServerMessages.h"

#include <map>

namespace jade {

/// What the server said of each activity today, by its key.
using ActivityStates = std::map<std::string, server::ActivityActInfo, std::less<>>;

/// An activity as a tab of the calendar lists it.
struct ListedActivity {
    std::string key;
    RowPtr<ActivityMgrRow> row;
};

/// The calendar's order: which activities each tab lists, and how the daily and limited ones sort.
namespace activityOrder {

/// Lower first: 0 open, 1 not yet open, 2 above the hero's level, 3 over or done.
int weightOf(const ActivityMgrRow& row, const server::ActivityActInfo* state, int level);
/// The daily tab: every daily row. The limited tab: the limited rows of `reply`, in its order. The others:
/// their rows by `order`.
std::vector<ListedActivity> listOf(ActivityTab tab, const std::vector<server::ActivityActInfo>& reply,
                                   const ActivityStates& states, int level);

} // namespace activityOrder

} // namespace jade
