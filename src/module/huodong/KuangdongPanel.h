#pragma once

#include "component/Window.h"

namespace jade {

/// The mine's overseer: the exchange of ore for a reward, a few times a day, and the way into the mine. It
/// lies above the HUD and every window, and scene entry leaves it open.
class KuangdongPanel : public Window<KuangdongPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/huodong/kuangdong";
    static constexpr std::optional<UILayer> shownOn = UILayer::topLayer;

    /// Rewrites the exchange's counts and the time of the way in.
    void refUi();

private:
    void onInit() override;
    void onShow() override { refUi(); }
    void onInto();

    std::string des_; ///< The exchange's text, with the cost, the ore owned and the exchanges left to fill.
};

} // namespace jade
