#pragma once

namespace jade {

/// The requests and replies of inner power.
class InsideMsg {
public:
    /// Starts to listen, for the whole run.
    static void init();
    static void C_Inside_Up();
};

} // namespace jade
