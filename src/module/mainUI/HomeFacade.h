#pragma once

namespace jade {

/// Registers the events of feature unlocking at start-up.
class HomeFacade {
public:
    static void init();
};

} // namespace jade
