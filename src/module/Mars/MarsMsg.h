#pragma once

namespace jade {

/// The requests and replies of the war gods.
class MarsMsg {
public:
    /// Starts to listen, for the whole run.
    static void init();
    static void C_Mars_Query();
};

} // namespace jade
