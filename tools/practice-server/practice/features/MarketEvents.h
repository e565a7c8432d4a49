#pragma once

#include "module/RechargeFeedback/MarketActTables.h"
#include "practice/Feature.h"
#include "practice/events/EventDeeds.h"

#include <set>

namespace jade::practice {

/// The timed events of the events window: which are open, and since when, with the tier pages of top-up,
/// spending, digs, activity, time online and resources, the rebates, the daily gift, the investment plan and
/// the super boss. Its other pages are features of their own: the rankings, the wheels and the god of wealth,
/// the mystery shop and the collection races.
class MarketEvents : public Feature<MarketEvents> {
public:
    MarketEvents();

    /// Refuses with "活动未开启" unless the event of this key is open.
    static void requireOpen(std::string_view event);
    /// The seconds until the events close.
    static std::int64_t secondsLeft();
    /// The day of the events, from 1 on the day that they were opened.
    static int eventDay();

private:
    /// The reward set of the top-up and spending tiers changes with each week of the server.
    static std::int64_t rewardSet();

    void tiers();
    /// Answers a page of tiers of a total with the role's own `count` and the tiers taken, and takes its
    /// tiers with the checks of their table.
    template <class Query, class Take, class Reply, class Row>
    void totalPage(std::string_view event, const Table<int, Row>& table, std::int64_t (*own)(Role&),
                   std::int64_t Reply::*count);
    void pointPages();
    void rebates();
    void dailyPages();
    void overrides();
    void investInfo(Role& role) const;
    /// Gives a tier's reward once its goal is reached. A tier row of several reward sets gives the set of the
    /// server's days.
    template <class Row>
    void take(Role& role, std::string_view event, const Table<int, Row>& table, int tier,
              std::int64_t progress) const;
    /// Answers a tier page's query with the role's progress in `count`, and takes its tiers with the checks
    /// of their table.
    template <class Query, class Take, class Reply>
    void tierPage(std::string_view event, const Table<int, PointTierRow>& table,
                  std::int64_t (*progress)(Role&), std::int64_t Reply::*count);

    static constexpr std::string_view catalogue = "marketAct/Mgr";
    std::int64_t stamp_ = 0;
    std::set<std::string, std::less<>> open_{"totalCharge"};
    std::int64_t openedOn_ = 1;
};

} // namespace jade::practice
