#pragma once

#include "engine/core/Context.h"

#include <cstdint>
#include <string>

namespace jade {

/// Keeps the controls of closed features locked, frees them as the features open, and decides when an opening
/// is celebrated and the next one announced. It never hides a control: the menus filter their own buttons.
class OpenSystemController : public Singleton<OpenSystemController> {
public:
    void init();
    void gameClearData();

    /// Celebrates a skill that has just been learnt.
    static void newSkill(std::int64_t skillId);

private:
    void firstReadSystemOpen();
    void checkOpenSystem();
    void checkSystemOpenNotice();
    void checkShowSystemNotice();
    void openAllSystem();
    /// Locks every closed feature's control that has been built.
    void tacklClick();
    void releaseLocks();

    bool showOpenNotice_ = false;
};

} // namespace jade
