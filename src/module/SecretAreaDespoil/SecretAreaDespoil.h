#pragma once

#include "module/activityCommonShow/SlidingPanel.h"

namespace jade {

/// The way into the treasure snatch of the secret area, on the events' shared entry template. Its texts and
/// rewards are written once, when it is built.
class SecretAreaDespoil : public SlidingPanel<SecretAreaDespoil> {
public:
    static constexpr auto uiPath = "UI/Prefab/CommonMissionNpc/CommonMissionNpc";

private:
    void onInit() override;
    void onShow() override { onShowEff(); }
    void onEnter();
};

} // namespace jade
