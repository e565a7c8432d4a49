#pragma once

#include "module/activity/ActivityParts.h"
#include "module/activity/ActivityView.h"
#include "utils/Countdown.h"

namespace jade {

/// The goals of founding and building a guild, each rewarded to a limited number of guilds.
class EstablishGang : public ActivityViewOf<EstablishGang>,
                      public viewOps::RequestsData,
                      public viewOps::ClearsData,
                      public viewOps::TakesGuildGoals {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/EstablishGang";

    void onInit(int id) override;
    void requestServerData(int id) override;
    void clearData() override;
    /// Reaches the view from the window whenever it is open, whichever tab is selected.
    void serveractCreateGuildInfo(const std::vector<GuildGoalState>& list, std::int64_t remainSec) override;

private:
    void showTime(std::int64_t left);

    std::int64_t remainSec_ = 0;
    Countdown countdown_;
    std::vector<GuildGoalState> list_;
    CellList<Grid> tabGrids_{TYPE_GRID};
};

} // namespace jade
