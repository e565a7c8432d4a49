#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/blacksmith/BlacksmithItem.h"
#include "wire/Forward.h"

namespace jade {

/// The blacksmith's trials: a dungeon for each slot of equipment, at the tier of the hero's rebirth, entered
/// for points that the server adds while the player is online. The server judges the points.
class BlacksmithPanel : public Window<BlacksmithPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/blacksmith/BlacksmithPanel";

    void updateData(const server::equipectypeInfo& points);
    void updateNowScore(std::int64_t score);

    std::int64_t nowScore = 0, totalScore = 0;
    std::int64_t remainSec = 0; ///< To the next gain.
    /// Set while the query that the end of a count sends is unanswered.
    bool lock = false;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void updateList();
    void showScore();
    void onCell(int etype) const;
    void tick();
    bool isAtCap() const;

    CellList<BlacksmithItem> itemList_{TYPE_BLACKSMITH_ITEM};
};

} // namespace jade
