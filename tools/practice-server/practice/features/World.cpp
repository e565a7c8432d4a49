#include "practice/Feature.h"

namespace jade::practice {

/// Puts each role that logs in on the first map.
class World : public Feature<World> {
public:
    World() { listen<LoggedIn>(&World::onLoggedIn); }

private:
    void onLoggedIn(const LoggedIn& login) {
        login.role.send(server::sceneEnter{.mapId = 1, .objId = ++lastObjId_});
    }

    std::int64_t lastObjId_ = 0;
};

PRACTICE_FEATURE(World)

} // namespace jade::practice
