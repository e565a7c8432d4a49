#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

#include <optional>

namespace jade {

/// Offline hunting: one of three spots, the experience buff that runs, and one button that starts the
/// hunting, pauses it, or claims what it has earned. A minute after a start the client leaves for the login
/// window, and the server goes on earning for the character.
class OfflinePanel : public Window<OfflinePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Offline/Offline";

    /// Takes the end of a buff on the frame clock, and keeps it if it is one of experience. Does nothing
    /// unless the window is shown.
    static void setBuffTime(std::int64_t buffId, std::optional<double> endTime);
    /// The next `offlineQuery` reply answers the login: it opens the window only if it holds something.
    static void markAsLoginQuery();
    /// Takes a reply: what waits to be claimed. It opens the window unless it answers the login with nothing.
    static void takeQuery(std::vector<server::WonItem> list);
    /// True while the window shows.
    static bool visible() { return ifShown() != nullptr; }

    int currMission = 1;
    bool isStartOffline = false;

private:
    void onInit() override;
    void onShow() override;
    void select(int spot);
    void redraw();
    void onStart();
    void onClose();
    void cancelLogout();
    void logout();
    void showBuff();

    std::vector<server::WonItem> giftList_;
    bool isLogin_ = false;
    std::optional<std::int64_t> buffId_;
    double time_ = 0; ///< When the buff ends, on the frame clock.
};

} // namespace jade
