#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

#include <array>

namespace jade {

/// The three month cards side by side, each with what it offers, its rewards and one button that buys it or
/// claims a reward. The server sells the cards and counts their days; the client keeps its last list of the
/// cards owned, which other features test.
class MonthCardPanel : public Window<MonthCardPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/monthCard/MonthCard";

    /// Kept whether the window is shown or not.
    static void setMonthCarpData(std::vector<server::MonthCardState> list);
    /// Whether a card of this tier, or a higher one, is owned.
    static bool isHave(int tier);
    /// Draws the header and the tiers.
    void monthCardQuery(int cardId, std::int64_t remTime);

private:
    struct Tier {
        RowList features;
        CellList<Grid> rewards{TYPE_GRID};
        bool hasBuy = false, hasGetBuyAward = false, hasGetDailyAward = false;
    };

    void onInit() override;
    void onClose();
    void refreshTier(int tier);
    void onButton(int tier) const;

    int currCarMaxId_ = 0;
    std::int64_t remTime_ = 0;
    std::array<Tier, 3> tiers_;
};

} // namespace jade
