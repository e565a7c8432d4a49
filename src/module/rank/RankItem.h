#pragma once

#include "component/UIBase.h"
#include "wire/ServerMessages.h"

namespace jade {

/// The leaderboards, by their numbers in the protocol.
enum class RankType { Level = 1, Warrior, Master, Taoist, Wing, GodSuit };

/// A row of a leaderboard.
class RankItem : public Cell<RankItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/rank/rankingItem";

    /// `raining` is the player's place, from 1.
    void onInit(RankType board, const server::RankRecord& record, int raining);

private:
    void showPlace(int place);
    void showValue(RankType board, const std::string& value);
};

} // namespace jade
