#pragma once

namespace jade {

/// The way into the soul stones: at start-up it loads their messages and hears the events that open and close
/// the window. The window is destroyed when it closes, so that each opening builds it anew.
class SoulStoneFacade {
public:
    static void init();

    static void openSoulStone();
    static void closeSoulStone();
    static void gameClearData();
};

} // namespace jade
