#pragma once

#include "component/Window.h"

namespace jade {

/// The soul-stone window. Its six parts live on its node and share the chosen part and stone through the
/// model. It is built at each opening and thrown away a moment after it hides, so that every opening starts
/// afresh.
class SoulStonePanel : public Window<SoulStonePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/SoulStone/SoulStonePanel";

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void updateSoulStone();
    void clearEvent();
    void closeLater();
};

} // namespace jade
