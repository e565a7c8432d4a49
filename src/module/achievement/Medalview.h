#pragma once

#include "component/CellList.h"
#include "component/PooledSlot.h"
#include "component/Window.h"
#include "module/furnace/FurnaceChain.h"
#include "module/furnace/FurnaceItem.h"

#include <vector>

namespace jade {

/// The medal tab: the medal grades, the worn medal against the next, and the achievement score against the
/// next medal's price. The server decides every step.
class Medalview : public Window<Medalview> {
public:
    static constexpr auto uiPath = "UI/Prefab/achievement/Medalview";

    void updateVeiw();
    void updateScore();
    /// Closes the popup and gives back what the view borrowed.
    void hideActions();

    /// The attribute lines of a medal for the hero's class, a rate in whole percent rounded up.
    static std::vector<std::string> attributeLines(const struct ItemRow& item);

private:
    void onInit() override;
    void onBuyClick();
    void drawStars(const std::optional<FurnacePiece>& medal, bool isWorn);

    std::vector<FurnacePiece> medals_;
    std::vector<FurnacePiece> previews_;
    std::optional<FurnacePiece> first_;
    std::optional<FurnacePiece> next_;
    CellList<FurnaceItem> cells_{TYPE_FURNACE_ITEM};
    PooledSlot slot_;
};

} // namespace jade
