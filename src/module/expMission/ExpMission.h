#pragma once

#include "component/Window.h"

namespace jade {

/// The way into the city's defence: the entries left today, and the buttons to enter it or to sweep it.
class ExpMission : public Window<ExpMission> {
public:
    static constexpr auto uiPath = "UI/Prefab/ExpMission/ExpMission";

    std::int64_t enterCntLeft = 0;

private:
    void onInit() override;
    void onShow() override;
    void onClose();
};

} // namespace jade
