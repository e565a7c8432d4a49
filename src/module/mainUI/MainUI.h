#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The main screen.
class MainUI : public Singleton<MainUI> {
public:
    void updateMapName() { notBuiltYet("MainUI.updateMapName"); }
    void updateRolePos() { notBuiltYet("MainUI.updateRolePos"); }
    void refresh() { notBuiltYet("MainUI.refresh"); }
    void updateHead() { notBuiltYet("MainUI.updateHead"); }
    void refreshQuickItem() { notBuiltYet("MainUI.refreshQuickItem"); }
    void playLvUpAuto() { notBuiltYet("MainUI.playLvUpAuto"); }
    void playExpEffect(std::int64_t) { notBuiltYet("MainUI.playExpEffect"); }
    void onClickKuangdong() { notBuiltYet("MainUI.onClickKuangdong"); }
    /// The seconds left of the VIP trial.
    std::int64_t vipExp() const {
        notBuiltYet("MainUI.vipExp");
        return 0;
    }
};

} // namespace jade
