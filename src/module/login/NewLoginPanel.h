#pragma once

#include "component/Window.h"

namespace jade {

/// The first window: one button that starts the channel SDK's login, or with the SDK off a box for an
/// account.
class NewLoginPanel : public Window<NewLoginPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/login/NewLogin";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Does nothing with the SDK off.
    void onSdkLogin();

private:
    void onInit() override;
    void onShow() override;
    void onConnect();
    void onReset();
    void addPublishingNotice();

    Ref<Node> notice_;
};

} // namespace jade
