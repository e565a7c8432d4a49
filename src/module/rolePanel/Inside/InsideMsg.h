#pragma once

namespace jade {

/// The requests and replies of inner power.
class InsideMsg {
public:
    /// Starts to listen.
    static void init();
};

} // namespace jade
