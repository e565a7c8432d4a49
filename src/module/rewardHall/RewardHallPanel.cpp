/*
 * Runs the reward hall: the hall window makes a page when its tab is first chosen, keeps it, and
 * shows one at a time. The state of the sign-in, online and login-day pages is requested from the
 * server and comes back by event, and the pages redraw from it. A claim button only sends a
 * request. Item slots are borrowed, so the sign-in and login-day pages give them back when hidden
 * or when the hall closes, and fill them again later.
 */
#include "module/rewardHall/RewardHallPanel.h"

#include "common/Drop.h"
#include "component/Grid.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "manager/EventManager.h"
#include "module/recharge/TopUpParts.h"
#include "module/rewardHall/RewardHallEvents.h"
#include "module/rewardHall/RewardHallTables.h"
#include "module/rewardHall/SignInTables.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {

void RewardHallPanel::onInit() {
    Node& grid = find<Node>("Reward/Viewport/Grid");
    int position = 0;
    for (const auto& [key, row] : excel::Jldt) {
        Node& tab = RewardHallToggle::create().node();
        tab.setName(fmt::format("RewardHallToggle{}", key));
        grid.addChild(tab);
        tab.find<Text>("txt11").setText(row->name);
        Toggle& toggle = tab.get<Toggle>();
        // Marks the first tab without a callback, because tabView_ is still empty here; onShow
        // makes the real choice.
        toggle.setIsOnWithoutNotify(key == 1);
        // Tabs are numbered by position, not by key: keys 1, 3 and 4 would give tabs 1, 2 and 3.
        tabs_.add(++position, toggle);
    }
    // By tab, in the order of the table.
    tabView_.resize(4);
    tabView_[0].make = []() -> Panel* { return &Signing::instance(); };
    tabView_[0].clearData = [] { Signing::instance().clearData(); };
    tabView_[1].make = []() -> Panel* { return &OnlineRewards::instance(); };
    tabView_[2].make = []() -> Panel* { return &SevenDayRewards::instance(); };
    tabView_[2].clearData = [] { SevenDayRewards::instance().clearData(); };
    tabView_[3].make = []() -> Panel* { return &ExchangeKey::instance(); };
    find<Button>("Close").setClick(this, &RewardHallPanel::onClose);
}

void RewardHallPanel::onShow() {
    // The choice comes before the request, so that the sign-in page is listening when the reply
    // arrives.
    tabs_.select(1);
    Msg::dailysignSignInfo();
}

void RewardHallPanel::selectTab(int tab) {
    // A repeated choice is ignored, and so is a tab without an entry: with four entries, tab 5 is
    // refused.
    if (tab == tabIndex_ || tab < 1 || tab > std::ssize(tabView_)) return;
    tabIndex_ = tab;
    for (const TabView& page : tabView_)
        if (page.view) page.view->hide();
    TabView& chosen = tabView_[static_cast<std::size_t>(tab - 1)];
    if (!chosen.view) {
        Panel* page = chosen.make();
        if (!page) return;
        find<Node>("Page").addChild(page->node());
        chosen.view = *page;
    }
    chosen.view->show();
}

void RewardHallPanel::onClose() {
    // Pages that were not made are passed over, since their callbacks would reach for the page
    // through instance().
    for (const TabView& page : tabView_)
        if (page.view && page.clearData) page.clearData();
    // Lets the next opening choose tab 1 again, which selectTab would otherwise ignore as already
    // shown.
    tabIndex_ = 0;
    hide();
}

void SigningItem::onInit(int day, const SignInRow& row) {
    dayNum_ = day;
    slot_.in(find<Node>("gridParent")).onInit(GridSlotData{.id = row.itemId, .cnt = row.num});
    find<Node>("VipBg").SetActive(row.vip > 0);
    if (row.vip > 0)
        find<Image>("VipBg/Vip").setUrl(fmt::format("UI/Signing/vip{}_{}", row.vip, row.multi), true);
    find<Image>("imgBg").setUrl(row.special ? "UI/Signing/specialBg" : "UI/Signing/normalBg");
    find<Text>("txtDay").setText(fmt::format("第{}天", day));
}

// A signed day shows its mark and a greyed button, today's an active button, and any other day
// just its label.
void SigningItem::mark(bool isSigned, bool isToday) {
    find<Node>("txtDay").SetActive(!isSigned && !isToday);
    find<Node>("already").SetActive(isSigned);
    Button& get = find<Button>("Get");
    get.SetActive(isSigned || isToday);
    setGreyed(get, !isToday);
}

void Signing::onInit() {
    Node& grid = find<Node>("ScrollView/Viewport/Grid");
    // The days from 1, up to the first that the table lacks: a server's table may leave a gap.
    for (int day = 1; excel::SignIn.find(day); ++day) {
        SigningItem& cell = SigningItem::create();
        grid.addChild(cell.node());
        cell.find<Button>("Get").setClick([] { Msg::dailysignSignIn(); });
        cells_.emplace_back(cell);
    }
    EventManager::AddModuleListener(events::signingUpdateInfo, {this, &Signing::updateInfo});
    // Until the server answers, no day is marked and none is offered: a hasSign of 1 rules out a
    // day to sign.
    updateInfo(1, 0);
}

void Signing::onShow() {
    find<ScrollView>("ScrollView").scrollToTop();
    // The table may have changed since the cells were made; the days end where its rows first do.
    bool isPastTheEnd = false;
    int day = 0;
    for (const Ref<SigningItem>& cell : cells_) {
        // The number stops advancing at the first missing row, so with rows 1 to 28 and 30, the
        // cells from 29 on are hidden.
        const auto row = isPastTheEnd ? nullptr : excel::SignIn.find(++day);
        isPastTheEnd = !row;
        if (!cell) continue;
        cell->node().SetActive(!isPastTheEnd);
        if (row) cell->onInit(day, *row);
    }
}

void Signing::onHide() {
    clearData();
}

void Signing::clearData() {
    for (const Ref<SigningItem>& cell : cells_)
        if (cell) cell->clearData();
}

// signIndex counts the signed days. With hasSign 0 and signIndex 4, days 1 to 4 are marked and day
// 5 is offered; with 1 and 5, five days are marked and none is offered.
void Signing::updateInfo(int hasSign, int signIndex) {
    int day = 0;
    for (const Ref<SigningItem>& cell : cells_) {
        ++day;
        if (cell) cell->mark(day <= signIndex, hasSign == 0 && day == signIndex + 1);
    }
}

void OnlineRewardsItem::onInit(int index) {
    index_ = index;
    // The box stands as waiting until the first tick draws it.
    find<Node>("countDown").SetActive(true);
    find<Node>("btn").SetActive(false);
    find<Button>("btn").setClick([index] { Msg::onlinerewardTakeOnlineReward(index); });
}

// Taken wins over the time left. A taken box keeps its button visible with another picture, but it
// cannot be pressed; a waiting box shows its countdown instead.
void OnlineRewardsItem::draw(bool isTaken, std::int64_t remaining) {
    Button& claim = find<Button>("btn");
    const bool isReady = !isTaken && remaining == 0;
    find<Node>("countDown").SetActive(!isTaken && !isReady);
    claim.SetActive(isTaken || isReady);
    claim.interactable = isReady;
    if (isTaken) {
        find<Image>("Box_HighLighted").setUrl("UI/OnlineRewards/Box_ban");
        find<Image>("btn/img").setUrl("UI/OnlineRewards/cannotGet");
    } else if (isReady) {
        find<Image>("Box_HighLighted").setUrl("UI/OnlineRewards/Box_HighLighted");
        find<Image>("btn/img").setUrl("UI/OnlineRewards/mayGet");
    } else {
        find<Image>("Box_HighLighted").setUrl("UI/OnlineRewards/Box_Normal");
        find<Text>("countDown").setText(StringUtil::formatSecondsToString(static_cast<double>(remaining)));
    }
}

void OnlineRewards::onInit() {
    Node& row = find<Node>("BoxList");
    for (const auto& [key, box] : excel::OnlineReward) {
        OnlineRewardsItem& item = OnlineRewardsItem::create();
        row.addChild(item.node());
        item.onInit(key);
        boxList_.emplace_back(item);
    }
    find<Button>("btnGetAward").setClick([] { Msg::onlinerewardTakeLastweekReward(); });
    // It listens while hidden too, so that the counter runs on.
    EventManager::AddModuleListener(events::onlineUpdateInfo, {this, &OnlineRewards::updateInfo});
}

void OnlineRewards::onShow() {
    Msg::onlinerewardOnlineInfo();
}

void OnlineRewards::updateInfo(const server::onlinerewardOnlineInfo& info) {
    // The server's figure replaces the one counted here, so each reply corrects the local clock.
    onlineTime_ = info.onlinesec;
    find<Text>("upGold").setText(std::to_string(info.lastweekGold));
    find<Text>("nowGold").setText(std::to_string(info.thisweekGold));
    setGreyed(find<Button>("btnGetAward"), info.lastweekTaken != 0 || info.lastweekGold < 1);
    takenInfo_.clear();
    for (const auto& taken : info.takenInfo) takenInfo_.push_back(taken.giftLv);
    // Draws at once, without waiting a second for the timer's first call.
    tick();
    Timer::add({this, &OnlineRewards::tick}, 1);
}

void OnlineRewards::tick() {
    find<Text>("OnlineTime")
        .setText(fmt::format("<color=#00ff00>您今天已经在线：{}</color>",
                             StringUtil::formatSecondsToStringCN(static_cast<double>(onlineTime_))));
    ++onlineTime_;
    for (const Ref<OnlineRewardsItem>& box : boxList_) {
        if (!box) continue;
        // A box goes by its own number, which a gap in the table keeps from being its place.
        const int key = box->index();
        const auto row = excel::OnlineReward.find(key);
        const bool isTaken = std::ranges::find(takenInfo_, key) != takenInfo_.end();
        // Held at 0 because draw takes exactly 0 as ready: a box of 600 seconds at 900 online
        // would otherwise give -300 and count as waiting.
        box->draw(isTaken, std::max<std::int64_t>(0, (row ? row->sec : 0) - onlineTime_));
    }
}

void SevenDayRewardsItem::onInit(const Entry& entry) {
    dayIndex_ = entry.dayIndex;
    find<Text>("txtDay").setText(fmt::format("第{}天", entry.dayIndex));
    Button& receive = find<Button>("Receive");
    find<Text>("Receive/btnText")
        .setText(entry.stat == 0   ? "未达成"
                 : entry.stat == 1 ? "领取奖励"
                                   : "已领取");
    setGreyed(receive, entry.stat != 1);
    // A row can be refilled with another entry after sorting, so each fill captures its own day.
    receive.setClick([day = entry.dayIndex] { Msg::onlinerewardSevenDayReward(day); });
    // The old slots go back before the vector is resized to the new entry's items.
    clearData();
    Node& row = find<Node>("GridList");
    slots_.resize(entry.itemList.size());
    for (std::size_t k = 0; k < entry.itemList.size(); ++k) {
        Grid& slot = slots_[k].in(row);
        slot.onInit(entry.itemList[k]);
        // Slots lie 82 apart, starting at -221: the next two stand at -139 and -57.
        slot.node().setAnchoredPosition({-221.0F + static_cast<float>(k) * 82, 0});
    }
}

void SevenDayRewardsItem::clearData() {
    for (PooledSlot& slot : slots_) slot.release();
}

void SevenDayRewards::onInit() {
    for (const auto& [day, row] : excel::SevenDayLogin) sevenCfg_.emplace_back(day, row);
    // sevenDayInfo pairs the server's entries with these rows by index, so the order must follow
    // key and not the day under which the table files them.
    std::ranges::sort(sevenCfg_, {}, [](const auto& place) { return place.second->key; });
}

void SevenDayRewards::onShow() {
    listenWhileShown(events::sevenDayInfo, {this, &SevenDayRewards::sevenDayInfo});
    find<ScrollView>("ScrollView").scrollToTop();
    Msg::onlinerewardSevenDayInfo();
}

void SevenDayRewards::onHide() {
    clearData();
}

void SevenDayRewards::clearData() {
    // Creation stops first, or a row still due could join the emptied list. The slots are then
    // released while the rows are still held, before these go back to the pool.
    creator_.stopCreate();
    for (const Ref<SevenDayRewardsItem>& row : gridList_)
        if (row) row->clearData();
    PoolManager::clear(TYPE_SEVENDAY_ITEM, gridList_);
    data_.clear();
}

void SevenDayRewards::sevenDayInfo(
    const std::vector<server::onlinerewardSevenDayInfo::TakenInfoEntry>& list) {
    data_.clear();
    const Job job = PlayerManager::player().job;
    for (std::size_t i = 0; i < sevenCfg_.size(); ++i) {
        // Where the server's list is shorter than the table, the day comes from the table and
        // counts as unreached.
        SevenDayRewardsItem::Entry entry{.dayIndex = i < list.size() ? list[i].dayIndex : sevenCfg_[i].first,
                                         .stat = i < list.size() ? list[i].stat : 0};
        entry.itemList = drop::getDrop(job, sevenCfg_[i].second->gift_bag).value_or(RewardList());
        data_.push_back(std::move(entry));
    }
    // With day 1 taken, day 2 claimable and day 3 unreached, the groups are 2, 0 and 1, so the
    // rows run 2, 3, 1.
    const auto group = [](int stat) { return stat == 1 ? 0 : stat == 0 ? 1 : 2; };
    std::ranges::stable_sort(data_, {}, [&group](const SevenDayRewardsItem::Entry& entry) {
        return std::pair(group(entry.stat), entry.dayIndex);
    });
    if (gridList_.empty()) {
        creator_ =
            CreateInstantController(std::ssize(data_), TYPE_SEVENDAY_ITEM, {this, &SevenDayRewards::addRow},
                                    {.beforeTotal = 1, .intervalFrame = 1});
        return;
    }
    // Rows already made are refilled in place. Those still to be created read data_ in addRow, so
    // they get the new entries too.
    for (std::size_t i = 0; i < gridList_.size() && i < data_.size(); ++i)
        if (gridList_[i]) gridList_[i]->onInit(data_[i]);
}

void SevenDayRewards::addRow(SevenDayRewardsItem& row, int number, bool /*more*/) {
    find<Node>("ScrollView/Viewport/Grid").addChild(row.node());
    gridList_.emplace_back(row);
    // Rows are numbered from 1, so row 1 takes entry 0.
    const auto position = static_cast<std::size_t>(number - 1);
    if (position < data_.size()) row.onInit(data_[position]);
}

void ExchangeKey::onInit() {
    // The code is read at the click, not when the page is built, and is sent as typed.
    find<Button>("Exchange").setClick(this, [this] {
        Msg::roleUseCode(find<InputField>("InputBox").text());
    });
}

} // namespace jade
