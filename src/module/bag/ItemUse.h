#pragma once

#include "store/ItemRecord.h"

namespace jade {

struct ItemRow;

/// Using an item of the bag, and how often that may be done.
namespace ItemUse {

/// Runs the use action of the stack's row: most ask the server to use `count`, some open a window first.
void run(const ItemRecord& stack, std::int64_t count);

/// The uses that a day allows. Those of gold bricks grow with the VIP level.
int dailyLimit(const ItemRow& row);
/// Nothing when the server has counted no use of the item or of its group today.
std::optional<int> usedToday(std::string_view itemId, const ItemRow& row);

} // namespace ItemUse
} // namespace jade
