#pragma once

#include "component/UIBase.h"

namespace jade {

/// The corner of the main screen with the map's name, the hero's place and the time. A tap opens the map.
class NowPositionView : public Cell<NowPositionView> {
public:
    static constexpr auto uiPath = "UI/Prefab/minMap/NowPositionView";

    void onInit();
    /// The map window follows, if it is shown.
    void updateMapName();
    void updateRolePos();

private:
    void startClock();
};

} // namespace jade
