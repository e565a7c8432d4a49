#pragma once

#include "manager/Event.h"
#include "wire/Forward.h"

#include <vector>

namespace jade::events {

/// Who holds the castle, with the figures of its leaders, and when the siege is.
inline constexpr Event<server::sbkQueryLord> shobakLord{"[Shobak]Lord"};
/// The siege's application view counts its tokens again.
inline constexpr Event<> shobakApplyView{"[Shobak]applyView"};
/// Which of the siege's prizes have been taken. Nothing listens.
inline constexpr Event<std::vector<int>> shobakGetAward{"[Shobak]getAward"};

} // namespace jade::events
