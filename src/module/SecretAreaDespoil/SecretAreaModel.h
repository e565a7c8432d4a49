#pragma once

#include "engine/core/Context.h"
#include "manager/EventManager.h"

namespace jade {

namespace events {
/// The monsters of the secret area have changed.
inline constexpr Event<> secretAreaUpdate{"[SecretArea]onUpdate"};
} // namespace events

/// What the server last said of the treasure snatch. It lasts for the whole run of the client.
class SecretAreaModel : public Singleton<SecretAreaModel> {
public:
    struct MonsterInfo {
        int index = 0;
        std::int64_t totalNum = 0, num = 0; ///< Monsters in all, and still alive.
    };

    /// Seconds left of the event, as the server sent them; nobody counts them down here.
    static void setCntDown(std::int64_t seconds) { instance().cntDown_ = seconds; }
    static std::int64_t getCntDown() { return instance().cntDown_; }
    static void setMonsterInfo(const MonsterInfo& info);
    static const MonsterInfo& getMonsterInfo() { return instance().monsters_; }
    /// The help text of the tracker.
    static std::string getInfoDec();

private:
    std::int64_t cntDown_ = 0;
    MonsterInfo monsters_;
};

} // namespace jade
