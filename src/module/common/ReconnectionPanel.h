#pragma once

#include "component/Window.h"

namespace jade {

/// Blocks the screen while a lost connection is being restored. At first it is invisible, so that a short
/// break goes unnoticed; then it says what is going on, and offers to give up.
class ReconnectionPanel : public Window<ReconnectionPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Common/ReconnectionPanel";
    static constexpr auto shownOn = UILayer::topLayer;

private:
    void onInit() override;
    void onShow() override;
    void showContent();
    void giveUp();
};

} // namespace jade
