#pragma once

#include "module/activity/ActivityModel.h"

namespace jade {

namespace events {
inline constexpr Event<std::vector<TierEntry>, std::int64_t> S_GiftBagInfo{"[ActivityMsg]S_GiftBagInfo"};
inline constexpr Event<BossKillState> S_BossKillInfo{"[ActivityMsg]S_BossKillInfo"};
inline constexpr Event<std::vector<TierEntry>, std::int64_t> S_LevelRankInfo{"[ActivityMsg]S_LevelRankInfo"};
inline constexpr Event<int, std::vector<TierEntry>, std::int64_t> S_WingRankInfo{
    "[ActivityMsg]S_WingRankInfo"};
inline constexpr Event<std::vector<TierEntry>, std::int64_t> S_SoulBallRankInfo{
    "[ActivityMsg]S_SoulBallRankInfo"};
inline constexpr Event<std::vector<TierEntry>, std::int64_t> S_DiamondRankInfo{
    "[ActivityMsg]S_DiamondRankInfo"};
inline constexpr Event<std::int64_t> S_ShobakInfo{"[ActivityMsg]S_ShobakInfo"};
inline constexpr Event<ServerChargeState> S_ServerChargeActInfo{"[ActivityMsg]S_ServerChargeActInfo"};
} // namespace events

/// Carries the server's activity replies from the event bus into the model, and sends the activities'
/// requests.
class ActivityMsg : public Singleton<ActivityMsg> {
public:
    /// Only the first call of a run registers anything.
    static void msgRegister();

    static void C_GiftBagInfo();
    static void C_BuyGiftBag(int index);
    static void C_LevelRankInfo();
    static void C_LevelRankReward(int index);
    static void C_WingRankInfo();
    static void C_WingRankReward(int index);
    static void C_DiamondRankInfo();
    static void C_DiamondRankReward(int index);
    static void C_SoulBallRankInfo();
    static void C_SoulBallRankReward(int index);
    /// Group 0 leaves the choice to the server.
    static void C_BossKillInfo(int index);
    static void C_BossKillReward(int index);
    static void C_ShobakInfo();
    static void C_ChargeActInfo();

private:
    bool registered_ = false;
};

} // namespace jade
