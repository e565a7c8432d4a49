#pragma once

#include "component/UIBase.h"
#include "utils/Countdown.h"
#include "wire/Records.h"
#include "wire/ServerMessages.h"

#include <array>
#include <vector>

namespace jade {

/// The events window's page of the god of wealth: the tiers that top-up opens are drawn in order for gold,
/// and the server's win is shown on a rolling five-digit counter.
class WealthGod : public UIBase {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/WealthGod";
    static constexpr std::string_view pageName = "WealthGod";
    static WealthGod& create() { return build<WealthGod>(); }

    /// The counter's digits, from the units.
    static constexpr int digits = 5;
    using Record = server::godWealthActInfo::TakeRecordEntry;

    void onInit();
    void onShow(std::int64_t charge_num, std::int64_t remainSec, const std::vector<int>& list,
                const std::vector<Record>& takeRecord);
    void startRoll(std::int64_t getGold);
    void onClose();

    /// The tiers that the top-up reaches, counted in order.
    int GetKind() const;
    /// The tier to draw next, from 1; 0 once all are drawn.
    int NowGetKind() const;
    bool isRolling() const;

private:
    void refreshTimes(std::int64_t left);
    void refreshDes();
    void refreshScrollRecord();
    void placeRecords();
    void onConsume();
    // A tween is known by its step, so each digit has its own.
    template <int digit>
    void rollStep(float progress);
    template <int digit>
    void rollEnd();
    void stopDigit(int digit);
    void emptyEffect();

    std::int64_t charge_num_ = 0;
    std::int64_t dayRemain_ = 0;
    Countdown countdown_;
    std::vector<int> list_;
    std::vector<Record> turnRecord_;
    std::int64_t snatchNum_ = 0;
    std::array<int, digits> stopNum_{};
    std::array<int, digits> number_{};
};

} // namespace jade
