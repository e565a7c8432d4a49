#pragma once

#include "component/Window.h"

namespace jade {

/// The tracker of the diamond mine: the ores in the bag, the stamina, what the ore is worth, and the buttons
/// to sell it and to mine by itself. Building it is the one time that the client asks for the stamina.
class KuangdongtimePanel : public Window<KuangdongtimePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/huodong/kuangdongtime";

    /// Redraws the tracker if it is shown; asking builds it.
    static void refresh();
    /// Shows it, on a map of the mine.
    static void open();
    void setPowerNum(std::int64_t value);

    std::int64_t powerNum = 0;
    int recItemId = 0;                 ///< The recycling list that sells ore.
    std::vector<Ref<Node>> entityList; ///< A row for each ore, named by its id.

private:
    void onInit() override;
    void onShow() override { redraw(); }
    void redraw();
    void onToggle();
};

} // namespace jade
