#pragma once

#include <string>

namespace jade {

/// The way into the boss hub: at start-up it loads the hub's messages and hears the events that open and
/// close the hub and that announce a boss just born.
class BattleBoosFacade {
public:
    static void init();

    static void openBattleBoos();
    /// The model lets the hub's views go and forgets its lists; the hub and the quick-buy popup go too.
    static void closeBattleBoss();
    static void openBossUpdate(int mapId, const std::string& bossId);
};

} // namespace jade
