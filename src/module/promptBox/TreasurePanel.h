#pragma once

#include "component/Window.h"

namespace jade {

/// Leads a treasure map from the bag to the dig.
class TreasurePanel : public Window<TreasurePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/PromptBox/TreasurePanel";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Takes the id and the stack key of a map, and shows the prompt.
    static void open(const std::string& itemId, const std::string& grid);
    /// While it is shown, follows its map in the bag, and closes when there is none left.
    static void checkHas();
    /// Uses one of the maps that the prompt was last opened for.
    static void useItem();

    /// Shows where the treasure lies.
    void updatgeView(std::int64_t mapId, std::int64_t x, std::int64_t z);
    void hideTarget();

private:
    void onInit() override;
    void onShow() override;
    void setData(const std::string& itemId, const std::string& grid);

    std::string itemId_;
    std::string grid_;
};

} // namespace jade
