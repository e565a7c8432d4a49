#pragma once

#include "component/UIBase.h"
#include "module/shiMuMiZhen/MazeTables.h"

namespace jade {

/// One line of the maze's rewards: a band of ranks, and what it earns in the colours of the items.
class MiZhenRankItem : public Cell<MiZhenRankItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/shiMuMiZhen/rewardItem";

    void onInit(const RankBandRow& row);
    /// The line as it reads, with its colour markup.
    static std::string lineOf(const RankBandRow& row);
};

} // namespace jade
