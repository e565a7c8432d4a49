#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

/// The bosses of the map the hero is on, on the HUD: each with the time until it is back, or a button to walk
/// to it once it is up. The list folds away to one button.
class BossRefreshTime : public Window<BossRefreshTime> {
public:
    static constexpr auto uiPath = "UI/Prefab/BossMission/BossRefreshTime";
    static constexpr auto shownOn = UILayer::mainUILayer;

    /// At a scene entry: the next list builds its rows afresh. Builds the window the first time.
    static void reset();

    /// As the server last sent it, counted down since.
    std::vector<server::BossRefreshEntry> list;
    /// The rows are built for this visit of the map.
    bool initialized = false;

private:
    void onInit() override;
    void onShow() override;
    void tick();
    void draw(std::size_t index);
    void walkTo(std::size_t index);
    void fold();

    RowList rows_;
};

} // namespace jade
