#pragma once

#include "component/CellList.h"
#include "component/TabBar.h"
#include "component/Window.h"

namespace jade {

/// One of the qualities that the pickup filter can be set to.
class ColourItem : public Cell<ColourItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/SystemSet/ColourItem";

    void onInit(int quality);
};

/// The settings window. A change acts at once, and all of them are saved when the window is hidden.
class SystemSetPanel : public Window<SystemSetPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/SystemSet/SystemSet";

    void onColourItemClick(int quality);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void bindSettings();
    void showTab(int id);
    void toggleColourList();
    void showColour();

    TabBar<int> tabs_{{this, &SystemSetPanel::showTab}, {"tabText"}};
    Ref<Node> colourView_;
    KeptCells<ColourItem> colourItems_;
};

} // namespace jade
