#pragma once

namespace jade {

/// The requests and replies of the war gods.
class MarsMsg {
public:
    /// Starts to listen.
    static void init();
};

} // namespace jade
