#pragma once

#include "component/Window.h"

namespace jade {

/// The tracker of the mirage temple, in the tracker's event tab: the time left of the event, and the boss
/// of the moment with its place, or the time until it comes back.
class InstanceLeft : public Window<InstanceLeft> {
public:
    static constexpr auto uiPath = "UI/Prefab/mirageTemple/Instance";

    void templeBossInfo(const std::string& id, std::int64_t seconds, int place);
    void templeJoinIn(std::int64_t seconds);
    /// Stops both countdowns, when the hero has left the temple's maps. Builds nothing.
    static void clearData();

    std::string bossId;
    std::int64_t cntDown = 0; ///< Seconds until the boss lives again; 0 while it lives.
    int pos = 0;              ///< Its place, 1 to 5; 0 for none.
    std::int64_t avtiCntDown = 0;

private:
    void onInit() override;
    void stepRevive();
    void stepEvent();
    void stopCountdowns();
    void onQuit();
};

} // namespace jade
