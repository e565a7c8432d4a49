#pragma once

#include "common/RewardItem.h"
#include "component/InstantController.h"
#include "component/PooledSlot.h"
#include "component/TabBar.h"
#include "component/UIBase.h"
#include "component/Window.h"
#include "engine/ui/Toggle.h"
#include "module/rewardHall/RewardHallTables.h"
#include "wire/ServerMessages.h"

#include <functional>

namespace jade {

struct SignInRow;

/// A tab of the reward hall.
class RewardHallToggle : public Cell<RewardHallToggle> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/RewardHallToggle";
};

/// The reward hall: four tabs of free rewards, each a page that the hall makes on its first choice and then
/// keeps inside itself.
class RewardHallPanel : public Window<RewardHallPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/RewardHall";

    /// The position of the tab shown, from 1; 0 for none.
    int tabIndex() const { return tabIndex_; }

private:
    struct TabView {
        std::function<Panel*()> make; ///< Null for a page that is not there yet.
        std::function<void()> clearData;
        Ref<Panel> view;
    };

    void onInit() override;
    void onShow() override;
    void selectTab(int tab);
    void onClose();

    int tabIndex_ = 0;
    TabBar<int> tabs_{{this, &RewardHallPanel::selectTab}};
    std::vector<TabView> tabView_;
};

/// A day of the sign-in card.
class SigningItem : public Cell<SigningItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/SigningItem";

    void onInit(int day, const SignInRow& row);
    /// Plain, signed, or today's to sign.
    void mark(bool isSigned, bool isToday);
    void clearData() { slot_.release(); }

private:
    int dayNum_ = 0;
    PooledSlot slot_;
};

/// The sign-in page: the thirty days of the card, what each gives, and the button of today's.
class Signing : public Window<Signing> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/Signing";

    /// Gives the cells' item slots back.
    void clearData();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void updateInfo(int hasSign, int signIndex);

    std::vector<Ref<SigningItem>> cells_;
};

/// A box of the online page.
class OnlineRewardsItem : public Cell<OnlineRewardsItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/OnlineRewardsItem";

    void onInit(int index);
    /// Its number in the table.
    int index() const { return index_; }
    /// Taken, ready, or the seconds still to wait.
    void draw(bool isTaken, std::int64_t remaining);

private:
    int index_ = 0;
};

/// The online page: the day's online time, its four boxes, and the weekly online gold.
class OnlineRewards : public Window<OnlineRewards> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/OnlineRewards";

private:
    void onInit() override;
    void onShow() override;
    void updateInfo(const server::onlinerewardOnlineInfo& info);
    void tick();

    std::int64_t onlineTime_ = 0;
    std::vector<std::int64_t> takenInfo_;
    std::vector<Ref<OnlineRewardsItem>> boxList_;
};

/// A login day of the login-day page.
class SevenDayRewardsItem : public Cell<SevenDayRewardsItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/SevenDayRewardsItem";

    struct Entry {
        int dayIndex = 0;
        int stat = 0; ///< 0 unreached, 1 claimable, any other taken.
        RewardList itemList;
    };

    void onInit(const Entry& entry);
    void clearData();

private:
    int dayIndex_ = 0;
    std::vector<PooledSlot> slots_;
};

inline constexpr PoolType<SevenDayRewardsItem> TYPE_SEVENDAY_ITEM{"TYPE_SEVENDAY_ITEM"};

/// The login-day page: the days that bring a reward, the claimable first, then those to come, then those
/// taken.
class SevenDayRewards : public Window<SevenDayRewards> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/SevenDayRewards";

    /// Gives the rows back and forgets the entries.
    void clearData();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void sevenDayInfo(const std::vector<server::onlinerewardSevenDayInfo::TakenInfoEntry>& list);
    void addRow(SevenDayRewardsItem& row, int number, bool more);

    std::vector<std::pair<int, RowPtr<SevenDayLoginRow>>> sevenCfg_; ///< By place: the day and its row.
    std::vector<SevenDayRewardsItem::Entry> data_;
    std::vector<Ref<SevenDayRewardsItem>> gridList_;
    InstantController creator_;
};

/// The gift-code page.
class ExchangeKey : public Window<ExchangeKey> {
public:
    static constexpr auto uiPath = "UI/Prefab/RewardHall/KeyExchange";

private:
    void onInit() override;
};

} // namespace jade
