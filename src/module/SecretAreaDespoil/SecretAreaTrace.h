#pragma once

#include "component/Window.h"

namespace jade {

/// The tracker of the treasure snatch, in the tracker's event tab: the boss, the monsters killed and the
/// time left, which it counts from what the server last said whenever it is shown.
class SecretAreaTrace : public Window<SecretAreaTrace> {
public:
    static constexpr auto uiPath = "UI/Prefab/SecretAreaDespoil/SecretAreaTrace";

    std::int64_t sec = 0;

private:
    void onInit() override;
    void onShow() override;
    void onUpdate();
    void step();
    void onExit();

    bool isSubscribed_ = false;
};

} // namespace jade
