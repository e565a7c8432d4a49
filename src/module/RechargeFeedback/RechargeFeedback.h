#pragma once

#include "common/RewardItem.h"
#include "component/CellList.h"
#include "component/Window.h"
#include "manager/EventManager.h"
#include "module/activity/ActivityParts.h"
#include "wire/Forward.h"
#include "wire/Records.h"
#include "wire/ServerMessages.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace jade {

class HarvestRank;
class InvestmentPlan;
class LuckyWheel;
class MseteryWheel;
class MysteriousShop;
class PayAward;
class SuperBoss;
class WealthGod;

namespace events {
/// Stops a wheel that is turning, as the events window closes.
inline constexpr Event<> luckyWheelClosStop{"[LuckyWheel]closStop"};
inline constexpr Event<> mseteryWheelClosStop{"[MseteryWheel]closStop"};
/// Empties a wheel's page before its data comes.
inline constexpr Event<> luckyWheelClearData{"[LuckyWheel]clearData"};
inline constexpr Event<> mseteryWheelClearData{"[MseteryWheel]clearData"};
} // namespace events

/// The last state that the server sent for an event of the events window. Which fields mean something
/// depends on the event; the others stay at zero.
struct MarketActInfo {
    /// The player's own progress: gold topped up or spent, digs, activity points or resources collected;
    /// on the rebate page the rebates that may still be taken today.
    std::int64_t num = 0;
    std::int64_t onlineSec = 0; ///< Time online today, which the countdown counts up.
    std::int64_t remainSec = 0;
    std::vector<std::int64_t> list;        ///< The tiers taken already.
    std::vector<server::ChargeTier> tiers; ///< For each tier, how often it was reached and how often claimed.
    std::vector<RankEntry> board;          ///< Who holds each place of a ranking.
    int calculated = 0;                    ///< 1 once the event's results may be claimed.
    std::int64_t actIdx = 0;               ///< The reward set, from 1.
    std::int64_t dayIdx = 0;               ///< The day of the event, from 1.
    int taken = 0;                         ///< 1 once the player's own place was rewarded.
    std::int64_t selfRank = 0;             ///< 0 when not on the board.
};

/// The window of the timed market events: a menu of the events that the server has open, and the page of
/// the chosen one. It draws the tier and ranking pages itself and hosts the views of the others.
class RechargeFeedback : public Window<RechargeFeedback> {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/RechargeFeedback";

    /// Makes the next list of open events only rebuild the menu.
    static void clearData();
    /// For a new day: while it is shown, forgets the page to open, clears the page and asks for the list.
    static void reloadIfShown();

    /// Takes the events that are open, makes a menu of them and, unless the list is the first since the
    /// window was told to wait, opens a page.
    void initUI(const server::marketActMgrOpenList& message);
    /// Opens the page of an event.
    void onCellMenu(const std::string& id);
    /// Opens the page when the menu has a cell of that name.
    void switchMenu(const std::string& id);
    /// Keeps the state of an event, and shows the window, which draws the page shown.
    void store(const std::string& id, MarketActInfo info);

    /// Keeps the time left of a hosted event and redraws the window's frame, without showing the window.
    void keepHosted(const std::string& id, std::int64_t remainSec);
    /// Redraws the frame from what is kept, as showing the window does, without showing it.
    void redrawFrame() { onShow(); }

    /// What the server says of a collection race, for the race shown.
    struct HarvestData {
        std::string actId;
        std::int64_t totalNum = 0;
        int calculated = 0;
        std::int64_t remainSec = 0;
        std::vector<server::collectActActInfo::ListEntry> list;
        std::string firstName;
    };
    void updateHarvestRankView(const HarvestData& data);
    /// Null until its page has been visited.
    WealthGod* wealthGod() const { return wealthGod_.get(); }

    const MarketActInfo* infoOf(const std::string& id) const;
    const std::string& currInfo() const { return currInfo_; }
    bool isFirst() const { return isFirst_; }

    /// The page that the next page-opening list opens in place of the first; empty for none.
    std::string readyOpenMenu;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onClose();

    void rebuildMenu();
    void resetLayout();
    void enterHostedPage(const std::string& id);
    void refreshUI();
    void drawProgress(const MarketActInfo& info);
    void drawPoints(const MarketActInfo& info);
    void drawRanks(const MarketActInfo& info);
    void fillRewards(std::size_t row, Node& strip, const std::string& key);
    void tick();
    void drawCountdown();
    void returnSlots();

    std::map<std::string, MarketActInfo> infoDict_;
    std::string currInfo_;
    std::vector<std::string> menuList_;
    std::map<std::string, int> newList_;
    bool isFirst_ = true;

    template <class View>
    View& hostedView(Ref<View>& view);

    /// A hosted view that is a window of its own, moved under this one on its first visit.
    template <class View>
    View& adoptedView(Ref<View>& view);
    void hideHostedViews();

    Ref<PayAward> payAwardView_;
    Ref<LuckyWheel> luckyWheel_;
    Ref<MseteryWheel> mesteryWheel_;
    Ref<InvestmentPlan> investmentView_;
    Ref<MysteriousShop> mysteriousShopView_;
    Ref<SuperBoss> superBoss_;
    Ref<HarvestRank> harvestRankView_;
    Ref<WealthGod> wealthGod_;

    RowList menuCells_, pointRows_, rankRows_;
    std::vector<RewardStrip> pointRewards_, rankRewards_;
};

} // namespace jade
