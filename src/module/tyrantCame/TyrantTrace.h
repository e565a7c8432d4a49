#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "wire/Records.h"

namespace jade {

/// The tracker of the tyrant event, in the tracker's event tab: the hero's rank and score, the ranking as the
/// server orders it, and the time left.
class TyrantTrace : public Window<TyrantTrace> {
public:
    static constexpr auto uiPath = "UI/Prefab/TyrantCame/TyrantTrace";

    void baojunQuery(const std::vector<server::PlayerScore>& list, std::int64_t ownRank,
                     std::int64_t ownScore, std::int64_t secondsLeft);

    std::vector<server::PlayerScore> rankList;
    std::int64_t rank = 0, score = 0;
    std::int64_t time = 0; ///< Seconds left, never below 0.

private:
    void onInit() override;
    void onShow() override;
    void step();
    void onQuit();

    RowList rows_;
    bool hasNews_ = false;
};

} // namespace jade
