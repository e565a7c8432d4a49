#pragma once

#include "harness/LoginRoad.h"
#include "support/ClientTest.h"

namespace jade {

/// A client whose role stands in the world, connected to nobody: the test plays the server, with `receive`
/// and `sent`. The requests of the way in have been taken. For another role or map, change `newcomer` in the
/// constructor of a derived fixture.
class InWorld : public ClientTest {
protected:
    void SetUp() override;

    /// Sends the hero to another map, and waits until that is built.
    void enterMap(int mapId, int x = 0, int z = 0);
    /// Tells the client that its role now has this level.
    void reachLevel(int level);

    Newcomer newcomer{.watchesGate = false};
};

} // namespace jade
