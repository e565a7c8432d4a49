#pragma once

namespace jade {

/// The requests and replies of rebirth.
class RecycleMsg {
public:
    /// Starts to listen.
    static void init();
};

} // namespace jade
