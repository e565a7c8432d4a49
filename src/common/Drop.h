#pragma once

#include "common/RewardItem.h"

#include <string_view>

/// Which items a reward key gives. The rules and the order of the draws are the server's: the choose-one gift
/// box answers with a position in the list, so both sides must make the same one.
namespace jade::drop {

/// The key's gift bag, or else its class-dependent list, or else what the four drop sheets roll for it.
/// Absent when the rolls give nothing. `needRand` shuffles a rolled list. A fault in a sheet throws.
std::optional<RewardList> getDrop(Job job, std::string_view monsterId, bool needRand = false);

std::optional<RewardList> getRewardList(std::string_view giftId);
/// Absent for JOB_ANY.
std::optional<RewardList> getCndRewardList(std::string_view gift_id, Job job);

} // namespace jade::drop
