// Leaderboards.

#include "Handle.h"

#include "module/rank/RankPanel.h"

namespace jade::Handle {

// Passes a leaderboard on to the rank window while that is shown, and drops it otherwise.
void rankRank(const server::rankRank& message) {
    if (RankPanel* window = RankPanel::ifShown())
        window->updateView(message.list, message.selfRank, RankType{message.id});
}

} // namespace jade::Handle
