#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The side panel of the kill-ranking battle.
class chenbatianxiaView : public Window<chenbatianxiaView> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";
    /// Fills the award cells, and shows the panel.
    void onShow() override { notBuiltYet("chenbatianxiaView.onShow"); }
    void removeGrid() { notBuiltYet("chenbatianxiaView.removeGrid"); }
    void playTime() { notBuiltYet("chenbatianxiaView.playTime"); }

    /// The revives on the spot that are left, and their whole allowance.
    int ReviveNum = 0, totalReviveNum = 0;
};

} // namespace jade
