#pragma once

#include "component/CellList.h"
#include "component/UIBase.h"
#include "component/Window.h"
#include "utils/Countdown.h"
#include "wire/ServerMessages.h"

namespace jade {

/// A line of the pool's latest donations and snatches.
class RedWarItem : public Cell<RedWarItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/redEnvelope/RedWarItem";
    void onInit(const server::redpacketReqInfo::SnatchListEntry& record);
};

inline constexpr PoolType<RedWarItem> TYPE_REDWAR_ITEM{"TYPE_REDWAR_ITEM"};

/// The red-packet pool: what is left in it, the player's snatches today and the wait for the next, and the
/// latest records. Beside it stands the donation window; the server's state reply shows both.
class RedWarPanel : public Window<RedWarPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/redEnvelope/RedWar";

    void redpacketReqInfo(const server::redpacketReqInfo& message);
    void redpacketFirstSnatch(std::int64_t firstSnatch, std::int64_t giveNum);

private:
    void onInit() override;
    void onHide() override;
    void showCountdown(std::int64_t left);
    void redraw();
    void onGrab();
    void onClose();
    void playNotice(std::int64_t amount);
    void rollStep(float progress);
    void rollEnd();
    void closeNotice();
    void inviteToTopUp();
    int dailyLimit() const;

    std::int64_t totalGold_ = 0, snatchTimes_ = 0, cntDown_ = 0, firstSnatch_ = 0, giveNum_ = 0;
    Countdown countdown_;
    std::vector<server::redpacketReqInfo::SnatchListEntry> snatchList_;
    bool isShow_ = true;
    bool isPresent_ = false;
    std::array<std::int64_t, 3> counters_{}, digits_{}; ///< Hundreds and above, tens, units.
    CellList<RedWarItem> lines_{TYPE_REDWAR_ITEM};
};

} // namespace jade
