#pragma once

namespace jade {

/// Opens and throws away the boss handbook on its events, and empties its model at logout.
class IllustratedFacade {
public:
    /// At start-up; the message module starts to listen too.
    static void init();
};

} // namespace jade
