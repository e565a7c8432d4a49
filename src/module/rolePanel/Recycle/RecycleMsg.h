#pragma once

namespace jade {

/// The requests and replies of rebirth.
class RecycleMsg {
public:
    /// Starts to listen, for the whole run.
    static void init();
    static void C_Recycle_Up();
    static void C_Recycle_Buy();
};

} // namespace jade
