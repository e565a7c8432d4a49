/*
 * Turns the server's list of open events into a menu and draws the page of the chosen one.
 * Choosing a cell records its id in currInfo_, sends the page's request and lays out the frame;
 * the reply later lands in infoDict_ through store or keepHosted, and onShow draws from there.
 * Drawing thus needs both an id in currInfo_ and a kept record under that id. Tier and ranking
 * pages go into rows pooled in onInit, while hosted pages get only their frame here. A one-second
 * timer moves the kept time of the current event between replies.
 */
#include "module/RechargeFeedback/RechargeFeedback.h"

#include "Config.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/HarvestRank.h"
#include "module/RechargeFeedback/InvestmentPlan.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/RechargeFeedback/PayAward.h"
#include "module/RechargeFeedback/SuperBoss.h"
#include "module/RechargeFeedback/TurnTable.h"
#include "module/RechargeFeedback/WealthGod.h"
#include "module/activity/ActivityModel.h"
#include "module/recharge/RechargePanel.h"
#include "module/shenmihshandian/MysteriousShop.h"
#include "store/PlayerManager.h"
#include "utils/CarpPrint.h"
#include "utils/Helper.h"
#include "utils/StringUtil.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

const Color greyLabel = Color::rgb(0xafafaf);
const Color goldLabel = Color::rgb(0xfeca64);

// Chooses the layout and the claim rules: Points tiers are claimed once, ResourceReturn tiers also
// wait for the server's calculated flag, Rebate tiers can be claimed repeatedly, and Ranking rows
// stand for places.
enum class PageKind { Points, ResourceReturn, Rebate, Ranking, Hosted };

/// What the window knows of each of its events.
struct Page {
    // The same string is the key in the Mgr table, the name of the menu cell, the key in infoDict_
    // and the end of the banner's path, so it has to match in each of them.
    std::string_view id;
    PageKind kind;
    void (*query)();            ///< Sent as the page opens; null when the page sends its own.
    void (*take)(std::int64_t); ///< Takes a tier or a place; null on a hosted page.
    std::string_view progress;  ///< The progress line, with the page's own count; empty for none.
};

// Wraps a request in a plain function, so that the page table can hold one pointer type whatever
// the exact signature of the request.
template <auto request>
void send() {
    request();
}
template <auto request>
void sendWith(std::int64_t index) {
    request(index);
}

// Looked up by id, so the order of the rows has no effect. The {} in a progress text is filled
// with MarketActInfo::num at run time, which the compiler does not check.
constexpr Page pages[]{
    {"totalCharge", PageKind::Points, send<&Msg::totalChargeActInfo>, sendWith<&Msg::totalChargeTakeReward>,
     "已充值{}元宝"},
    {"totalConsume", PageKind::Points, send<&Msg::totalConsumeActInfo>,
     sendWith<&Msg::totalConsumeTakeReward>, "已经消费{}元宝"},
    {"totalDigs", PageKind::Points, send<&Msg::digsTotalActInfo>, sendWith<&Msg::digsTotalTakeReward>,
     "已挖宝{}次"},
    {"totalDigsTwo", PageKind::Points, send<&Msg::digsTotalTwoActInfo>,
     sendWith<&Msg::digsTotalTwoTakeReward>, "已挖宝{}次"},
    {"totalActive", PageKind::Points, send<&Msg::totalActiveActInfo>, sendWith<&Msg::totalActiveTakeReward>,
     "已获得{}活跃点"},
    {"onlineGift", PageKind::Points, send<&Msg::onlinegiftActInfo>, sendWith<&Msg::onlinegiftTakeReward>, ""},
    {"chargeRebate", PageKind::Rebate, send<&Msg::chargeRebateActInfo>,
     sendWith<&Msg::chargeRebateTakeReward>, "今日还可领取{}次"},
    {"resHZ", PageKind::ResourceReturn, send<&Msg::resHunZhuActInfo>, sendWith<&Msg::resHunZhuTakeReward>,
     "已累计获得：{}魂珠碎片"},
    {"resYm", PageKind::ResourceReturn, send<&Msg::resYuMaoActInfo>, sendWith<&Msg::resYuMaoTakeReward>,
     "已累计获得：{}羽毛"},
    {"resBs", PageKind::ResourceReturn, send<&Msg::resBaoShiActInfo>, sendWith<&Msg::resBaoShiTakeReward>,
     "已累计获得：{}宝石碎片"},
    {"resTJ", PageKind::ResourceReturn, send<&Msg::resTeJieActInfo>, sendWith<&Msg::resTeJieTakeReward>,
     "已累计获得：{}特戒精华"},
    {"chargeRank", PageKind::Ranking, send<&Msg::chargeRankActInfo>, sendWith<&Msg::chargeRankTakeReward>,
     ""},
    {"consumeRank", PageKind::Ranking, send<&Msg::consumeRankActInfo>, sendWith<&Msg::consumeRankTakeReward>,
     ""},
    {"digsRank", PageKind::Ranking, send<&Msg::digsRankActInfo>, sendWith<&Msg::digsRankTakeReward>, ""},
    {"chargeGift", PageKind::Hosted, nullptr, nullptr, ""},
    {"luckyTurnTable", PageKind::Hosted, send<&Msg::luckyTurnTableActInfo>, nullptr, ""},
    {"mysteryTurnTable", PageKind::Hosted, send<&Msg::mysteryTurnTableActInfo>, nullptr, ""},
    {"invest", PageKind::Hosted, nullptr, nullptr, ""},
    {"superBoss", PageKind::Hosted, send<&Msg::superBossQuery>, nullptr, ""},
    {"godOfWealth", PageKind::Hosted, nullptr, nullptr, ""},
    {"collectYM", PageKind::Hosted, nullptr, nullptr, ""},
    {"collectBS", PageKind::Hosted, nullptr, nullptr, ""},
    {"collectHZ", PageKind::Hosted, nullptr, nullptr, ""},
    {"collectTJ", PageKind::Hosted, nullptr, nullptr, ""},
    {"collectLL", PageKind::Hosted, nullptr, nullptr, ""},
    {"mysteryShop", PageKind::Hosted, nullptr, nullptr, ""},
};

// Null for an event that has no row in the page table; callers have to allow for that, since the
// menu is filtered by the Mgr table and not by this one.
const Page* pageOf(std::string_view id) {
    const auto found = std::ranges::find(pages, id, &Page::id);
    return found == std::end(pages) ? nullptr : &*found;
}

bool isCollectionRace(std::string_view id) {
    return id.starts_with("collect");
}

/// A tier of a point page, as the page's table gives it.
struct Tier {
    int id = 0;
    std::int64_t base = 0;
    std::string reward; ///< Empty for none.
};

/// A position that the server counts from 1 in a list of rewards; past the end it means the last.
std::string keyAt(const std::vector<std::string>& keys, std::int64_t position) {
    // With three keys, position 2 gives keys[1] and position 7 is cut to 3 and gives keys[2].
    // Position 0, which a record holds until the server sets it, gives no reward.
    if (position <= 0 || keys.empty()) return "";
    return keys[static_cast<std::size_t>(std::min<std::int64_t>(position, std::ssize(keys))) - 1];
}

// Appends a tier for each row of a table. The position matters just for tables whose rows list
// several reward sets; rows of type PointTierRow have a single key and ignore it.
template <class Row>
void addTiers(std::vector<Tier>& tiers, const Table<int, Row>& table, std::int64_t position = 0) {
    for (const auto& [key, row] : table) {
        std::string reward;
        // Has to be decided at compile time, because gift_bag is a string in one row type and a
        // list in the other, and neither branch would compile for both.
        if constexpr (std::is_same_v<Row, PointTierRow>)
            reward = row->gift_bag;
        else
            reward = keyAt(row->gift_bag, position);
        tiers.push_back({static_cast<int>(key), row->base_num, std::move(reward)});
    }
}

const Table<int, PointTierSetRow>& rebateTable() {
    return Config::instance().PLATFORM == Platform::Ios ? excel::marketAct::ChargeRebateIOS
                                                        : excel::marketAct::ChargeRebateAndroid;
}

// The reward set comes from the server's record (actIdx for topping up and spending, dayIdx for
// the rebate), so tiers can be built only once a reply is there. An unlisted id gives no tiers and
// so an empty page.
std::vector<Tier> tiersOf(std::string_view id, const MarketActInfo& info) {
    namespace tables = excel::marketAct;
    std::vector<Tier> tiers;
    if (id == "totalCharge")
        addTiers(tiers, tables::TotalCharge, info.actIdx);
    else if (id == "totalConsume")
        addTiers(tiers, tables::TotalConsume, info.actIdx);
    else if (id == "totalDigs")
        addTiers(tiers, tables::TotalDigs);
    else if (id == "totalDigsTwo")
        addTiers(tiers, tables::TotalDigsTwo);
    else if (id == "totalActive")
        addTiers(tiers, tables::TotalActive);
    else if (id == "onlineGift")
        addTiers(tiers, tables::OnlineGift);
    else if (id == "chargeRebate")
        addTiers(tiers, rebateTable(), info.dayIdx);
    else if (id == "resHZ")
        addTiers(tiers, tables::ResHunZhu);
    else if (id == "resYm")
        addTiers(tiers, tables::ResYumao);
    else if (id == "resBs")
        addTiers(tiers, tables::ResBaoShi);
    else if (id == "resTJ")
        addTiers(tiers, tables::ResTeJie);
    return tiers;
}

// An id that is neither of the two named falls back to the top-up ranking.
const Table<int, TopRankRow>& placesOf(std::string_view id) {
    if (id == "consumeRank") return excel::marketAct::ConsumeRank;
    if (id == "digsRank") return excel::marketAct::DigsRank;
    return excel::marketAct::ChargeRank;
}

// Sets the number of pooled rows. A page with more tiers than this draws the rows that fit, and
// drawPoints logs the difference.
std::size_t mostTiers() {
    namespace tables = excel::marketAct;
    return std::max({tables::TotalCharge.size(), tables::TotalConsume.size(), tables::TotalDigs.size(),
                     tables::TotalDigsTwo.size(), tables::TotalActive.size(), tables::OnlineGift.size()});
}

// Covers the three tables that placesOf can return, as they stand when the window is built.
std::size_t mostPlaces() {
    namespace tables = excel::marketAct;
    return std::max({tables::ChargeRank.size(), tables::ConsumeRank.size(), tables::DigsRank.size()});
}

bool isTaken(const MarketActInfo& info, int tier) {
    return std::ranges::find(info.list, tier) != info.list.end();
}

/// Hides both buttons of a row; its state button is dead and grey until a state revives it.
Button& resetButtons(Node& row) {
    // Rows are reused between pages, so this has to run before a row is drawn. A click handler
    // given to the state button by the rebate page stays on it; clearing interactable is what
    // keeps it from firing elsewhere.
    row.find<Node>("take").SetActive(false);
    Button& state = row.find<Button>("state");
    state.node().SetActive(false);
    state.interactable = false;
    state.find<Text>("Text").setColor(greyLabel);
    return row.find<Button>("take");
}

/// Shows the state button of a row with its label: grey and dead, unless the caller revives it.
Button& showState(Node& row, std::string_view label) {
    Button& state = row.find<Button>("state");
    state.node().SetActive(true);
    state.interactable = false;
    Text& text = state.find<Text>("Text");
    text.setText(label);
    text.setColor(greyLabel);
    return state;
}

} // namespace

// Builds the pools once, hidden and at their largest size; drawing later shows and refills rows
// instead of creating them.
void RechargeFeedback::onInit() {
    find<Button>("Close").setClick(this, &RechargeFeedback::onClose);
    menuCells_ = RowList(find<Node>("menu/Content/cell"));
    // One cell for each known event is enough, because initUI drops unknown and repeated ids.
    for (std::size_t cell = 0; cell < excel::marketAct::Mgr.size(); ++cell) menuCells_.add().SetActive(false);
    pointRows_ = RowList(find<Node>("points/Content/row"));
    for (std::size_t row = 0; row < mostTiers(); ++row) pointRows_.add().SetActive(false);
    // Kept parallel to the rows: the strip at an index holds the rewards drawn in the row at that
    // index.
    pointRewards_.resize(pointRows_.size());
    rankRows_ = RowList(find<Node>("ranks/Content/row"));
    for (std::size_t row = 0; row < mostPlaces(); ++row) rankRows_.add().SetActive(false);
    rankRewards_.resize(rankRows_.size());
    resetLayout();
    find<Node>("ranks").SetActive(false);
    find<Node>("myRank").SetActive(false);
}

void RechargeFeedback::clearData() {
    // A window not built yet starts out first anyway.
    if (RechargeFeedback* window = ifBuilt()) window->isFirst_ = true;
}

void RechargeFeedback::reloadIfShown() {
    RechargeFeedback* window = ifShown();
    if (!window) return;
    window->readyOpenMenu.clear();
    // Called directly for its cleanup, not to hide the window: the timer stops and the reward
    // slots are emptied, but the window stays active, so rebuildMenu will open a page when the new
    // list comes.
    window->onHide();
    Msg::marketActMgrOpenList();
}

void RechargeFeedback::initUI(const server::marketActMgrOpenList& message) {
    menuList_.clear();
    newList_.clear();
    for (const auto& event : message.list) {
        // rebuildMenu reads the name of each listed event without checking the lookup, so unknown
        // ids must not get past this point.
        if (!excel::marketAct::Mgr.find(event.actId)) {
            Log::warning("the events window has no event {}", event.actId);
            continue;
        }
        // The first entry of a repeated event wins, including its new flag: A with 1 followed by A
        // with 0 gives one cell marked as new.
        if (newList_.contains(event.actId)) continue;
        menuList_.push_back(event.actId);
        newList_[event.actId] = event.isNew;
    }
    rebuildMenu();
}

void RechargeFeedback::rebuildMenu() {
    // Events of equal order keep the sequence in which the server sent them.
    std::ranges::stable_sort(menuList_, {}, [](const std::string& id) {
        const auto row = excel::marketAct::Mgr.find(id);
        return row ? row->order : 0;
    });
    for (std::size_t cell = 0; cell < menuCells_.size(); ++cell) menuCells_.at(cell).SetActive(false);
    // On the first day of a server the marks are not touched at all.
    const bool marksNew = PlayerManager::serverDay() > 1;
    for (std::size_t place = 0; place < menuList_.size() && place < menuCells_.size(); ++place) {
        const std::string& id = menuList_[place];
        Node& cell = menuCells_.at(place);
        cell.SetActive(true);
        cell.setName(id);
        // Copies the id into the handler: menuList_ is emptied by the next list, and a reference
        // into it would dangle.
        cell.get<Button>().setClick(this, [this, id] { onCellMenu(id); });
        cell.find<Text>("label").setText(excel::marketAct::Mgr.find(id)->name);
        if (marksNew) cell.find<Node>("new").SetActive(newList_[id] == 1);
    }
    find<ScrollView>("menu").scrollToTop();
    // Without this, onCellMenu would take the page shown before for the current one and return
    // early, leaving it neither queried nor laid out again. Until a page opens, onShow finds no
    // record to draw.
    currInfo_.clear();
    // The flag is used up here, so one list is held back and the next may open a page.
    if (std::exchange(isFirst_, false)) return;
    // A list that the player did not ask for, as after a new day or a table override, leaves a closed window
    // closed: the page's reply would show it.
    if (!GetActive()) return;
    // Emptied as it is read, so that it steers one list only. It is read after both returns above,
    // so a list that opens nothing leaves the wish in place for a later one.
    const std::string id = std::exchange(readyOpenMenu, {});
    if (!id.empty())
        onCellMenu(id);
    else if (!menuList_.empty())
        onCellMenu(menuList_.front());
}

// An id without a cell is ignored.
void RechargeFeedback::switchMenu(const std::string& id) {
    for (std::size_t cell = 0; cell < menuCells_.size(); ++cell)
        if (menuCells_.at(cell).name() == id) return onCellMenu(id);
}

// Leaves the old page, then asks for the new one and lays out its frame; the contents follow with
// the reply. A click on the page already shown does nothing, so it sends no second request.
void RechargeFeedback::onCellMenu(const std::string& id) {
    if (id == currInfo_) return;
    // The countdown starts again in onShow, once there is a record for the new page.
    Timer::remove(this, &RechargeFeedback::tick);
    if (investmentView_ && id != "invest") investmentView_->clearTimer();
    if (wealthGod_ && id != "godOfWealth") wealthGod_->onClose();
    currInfo_ = id;
    if (mysteriousShopView_ && id != "mysteryShop") mysteriousShopView_->recoveryItem();
    if (harvestRankView_ && !isCollectionRace(id)) harvestRankView_->recoveryItem();
    const Page* page = pageOf(id);
    // Pages with a null query send their request from enterHostedPage, or leave it to their view.
    // This request goes out before a view is built on its first visit, so a view that listens for
    // the reply, such as the super boss, relies on the reply coming after this call.
    if (page && page->query) {
        if (id == "chargeRebate") CarpPrint::logModule("chargeRebate", "请求充值有礼数据");
        page->query();
    }
    const auto row = excel::marketAct::Mgr.find(id);
    find<Text>("rule").setText(row ? row->rule_desc : "");
    find<Image>("banner").setUrl("UI/RechargeFeedback/" + id);
    // Must come before the branches below, since hosted pages switch off parts of the frame that
    // this switches on.
    resetLayout();
    // An event without a row in the page table also gets the ranking layout, though refreshUI will
    // then draw no places into it.
    if (!page || page->kind == PageKind::Ranking) {
        find<Node>("ranks").SetActive(true);
        find<Node>("myRank").SetActive(true);
    } else if (page->kind == PageKind::Hosted) {
        enterHostedPage(id);
    } else {
        find<Node>("points").SetActive(true);
    }
    for (std::size_t cell = 0; cell < menuCells_.size(); ++cell) {
        Node& each = menuCells_.at(cell);
        if (each.GetActive()) each.find<Node>("select").SetActive(each.name() == id);
    }
}

void RechargeFeedback::resetLayout() {
    find<Node>("points").SetActive(false);
    find<Node>("ranks").SetActive(false);
    find<Node>("myRank").SetActive(false);
    // Restores what a hosted page may have hidden. The progress line is left out because
    // drawProgress and the collection races decide on it themselves.
    for (const char* part : {"frame1", "frame2", "rule", "time", "banner"}) find<Node>(part).SetActive(true);
    hideHostedViews();
}

void RechargeFeedback::hideHostedViews() {
    // The god of wealth hides itself as another page opens.
    const auto hide = [](const auto& view) {
        // A view is null until its page has been visited.
        if (view) view->node().SetActive(false);
    };
    hide(payAwardView_);
    hide(luckyWheel_);
    hide(mesteryWheel_);
    hide(investmentView_);
    hide(mysteriousShopView_);
    hide(superBoss_);
    hide(harvestRankView_);
}

/// A hosted page is built on its first visit and kept under the window.
template <class View>
View& RechargeFeedback::hostedView(Ref<View>& view) {
    // The view is named and attached before onInit runs. Later visits skip all this and just show
    // it again, with whatever it still holds.
    if (!view) {
        view = &View::create();
        // Both wheels come from one template: each is named after its own page.
        view->node().setName(std::string(View::pageName));
        node().addChild(view->node());
        view->onInit();
    }
    view->SetActive(true);
    return *view;
}

template <class View>
View& RechargeFeedback::adoptedView(Ref<View>& view) {
    // Takes the one shared instance rather than creating a view, and does not call onInit here.
    if (!view) {
        view = &View::instance();
        view->node().setName(std::string(View::pageName));
        node().addChild(view->node());
    }
    view->node().SetActive(true);
    return *view;
}

// Expects the full frame from resetLayout and removes what the page does not use.
void RechargeFeedback::enterHostedPage(const std::string& id) {
    const auto hideHeader = [this] {
        for (const char* part : {"frame1", "frame2", "rule", "time", "banner", "progress"})
            find<Node>(part).SetActive(false);
    };
    if (id == "chargeGift") {
        hostedView(payAwardView_).resetShow(*this);
    } else if (id == "luckyTurnTable") {
        // Sent before the view is shown, so that a wheel visited earlier does not come up with its
        // old contents. On a first visit the view does not exist yet and has nothing to empty.
        EventManager::Notify(events::luckyWheelClearData);
        hostedView(luckyWheel_);
    } else if (id == "mysteryTurnTable") {
        EventManager::Notify(events::mseteryWheelClearData);
        hostedView(mesteryWheel_);
    } else if (id == "mysteryShop") {
        hideHeader();
        adoptedView(mysteriousShopView_);
        // Asked for after the view is in place, so that there is something to receive the reply;
        // the investment, god of wealth and collection pages keep the same order.
        Msg::mysteryShopInfo();
    } else if (id == "invest") {
        const auto row = excel::marketAct::Mgr.find(id);
        find<Text>("rule").setText(row ? row->rule_desc : "");
        find<Text>("progress").setText("");
        find<Text>("time").setText("");
        hostedView(investmentView_);
        Msg::investInfo();
    } else if (id == "superBoss") {
        for (const char* part : {"frame2", "rule", "time"}) find<Node>(part).SetActive(false);
        hostedView(superBoss_);
    } else if (id == "godOfWealth") {
        hideHeader();
        hostedView(wealthGod_);
        Msg::godWealthActInfo();
    } else if (isCollectionRace(id)) {
        // The races share one view, and the id in the request says which of them is meant.
        adoptedView(harvestRankView_);
        find<Node>("banner").SetActive(false);
        // A label without a number, which updateHarvestRankView completes when the reply comes.
        find<Text>("progress").setText("已经获得:");
        find<Node>("progress").SetActive(true);
        find<Node>("time").SetActive(true);
        Msg::collectActActInfo(id);
    }
}

// Replaces the whole record, so fields that the caller did not set fall back to their defaults. A
// reply for an event other than the current one is kept, but the page drawn is still that of
// currInfo_.
void RechargeFeedback::store(const std::string& id, MarketActInfo info) {
    infoDict_[id] = std::move(info);
    show();
}

void RechargeFeedback::keepHosted(const std::string& id, std::int64_t remainSec) {
    // Overwrites the earlier record with one that holds just the time left.
    infoDict_[id] = MarketActInfo{.remainSec = remainSec};
    onShow();
}

// The pointer stays valid while other events are stored, as map entries do not move, but a new
// reply for this event changes the record behind it.
const MarketActInfo* RechargeFeedback::infoOf(const std::string& id) const {
    const auto found = infoDict_.find(id);
    return found == infoDict_.end() ? nullptr : &found->second;
}

void RechargeFeedback::onShow() {
    // Before the first reply there is nothing to draw, and the lookup with at() in refreshUI would
    // throw.
    if (!infoDict_.contains(currInfo_)) return;
    // Runs again with each reply, so the old timer goes first; two of them would take two seconds
    // off the countdown every second.
    Timer::remove(this, &RechargeFeedback::tick);
    Timer::add({this, &RechargeFeedback::tick}, 1);
    refreshUI();
    // Writes the time at once instead of waiting a second for the first tick.
    drawCountdown();
}

// Keeps currInfo_ and the records, so showing the window again redraws the same page and refills
// the strips emptied here.
void RechargeFeedback::onHide() {
    Timer::remove(this, &RechargeFeedback::tick);
    if (mysteriousShopView_) mysteriousShopView_->recoveryItem();
    if (investmentView_) investmentView_->clearTimer();
    if (harvestRankView_) harvestRankView_->recoveryItem();
    returnSlots();
}

void RechargeFeedback::updateHarvestRankView(const HarvestData& data) {
    // Drops a late reply for a race that the player has left; it would otherwise overwrite the
    // shared view and the header of the page now open.
    if (data.actId != currInfo_) return;
    if (harvestRankView_) harvestRankView_->updateData(data.actId, data.list, data.firstName, data.remainSec);
    if (data.remainSec > 0)
        find<Text>("time").setText("剩余时间：" +
                                   StringUtil::formatDaysHoursMinutes(static_cast<double>(data.remainSec)));
    // The default serves collectLL, which has no branch of its own.
    std::string_view amount = "已经获得:{}灵力";
    if (data.actId == "collectYM")
        amount = "已经获得:{}羽毛";
    else if (data.actId == "collectBS")
        amount = "已经获得:{}宝石";
    else if (data.actId == "collectHZ")
        amount = "已经获得:{}魂珠";
    else if (data.actId == "collectTJ")
        amount = "已经获得:{}特戒结晶";
    find<Text>("progress").setText(fmt::format(fmt::runtime(amount), data.totalNum));
}

void RechargeFeedback::onClose() {
    // Both wheels are told, whichever page is open, and before the window is hidden.
    EventManager::Notify(events::luckyWheelClosStop);
    EventManager::Notify(events::mseteryWheelClosStop);
    hide();
}

void RechargeFeedback::returnSlots() {
    for (RewardStrip& strip : pointRewards_) strip.clear();
    for (RewardStrip& strip : rankRewards_) strip.clear();
}

// Requires a record under currInfo_, which onShow checks before it calls this.
void RechargeFeedback::refreshUI() {
    const MarketActInfo& info = infoDict_.at(currInfo_);
    find<Node>("time").SetActive(true);
    drawProgress(info);
    const auto row = excel::marketAct::Mgr.find(currInfo_);
    find<Text>("rule").setText(row ? row->rule_desc : "");
    const Page* page = pageOf(currInfo_);
    // A hosted page falls through both branches: its frame is refreshed and its view is left
    // alone.
    if (page && page->kind == PageKind::Ranking)
        drawRanks(info);
    else if (page && page->kind != PageKind::Hosted)
        drawPoints(info);
    Image& banner = find<Image>("banner");
    banner.setUrl("UI/RechargeFeedback/" + currInfo_);
}

// With num at 300 the top-up page reads 已充值300元宝. A page without a progress text hides the line,
// so that the text of an earlier page does not stay.
void RechargeFeedback::drawProgress(const MarketActInfo& info) {
    const Page* page = pageOf(currInfo_);
    Text& progress = find<Text>("progress");
    const bool shown = page && !page->progress.empty();
    progress.node().SetActive(shown);
    if (shown) progress.setText(fmt::format(fmt::runtime(page->progress), info.num));
}

void RechargeFeedback::drawPoints(const MarketActInfo& info) {
    // Not null here, as refreshUI calls this only after finding the page.
    const Page& page = *pageOf(currInfo_);
    const bool onlineTime = currInfo_ == "onlineGift";
    // The online page measures its tiers in seconds, the others in the count that the server
    // sends.
    const std::int64_t progress = onlineTime ? info.onlineSec : info.num;
    std::vector<Tier> tiers = tiersOf(currInfo_, info);
    if (page.kind == PageKind::ResourceReturn) {
        // 0 can be claimed, 1 is not reached and 2 is taken, which is also the order on the page.
        // With progress 50, tier 1 (base 10, taken), tier 2 (base 30) and tier 3 (base 100) come
        // out as 2, 3, 1.
        const auto state = [&](const Tier& tier) {
            if (isTaken(info, tier.id)) return 2;
            return tier.base <= progress ? 0 : 1;
        };
        std::ranges::stable_sort(tiers, [&](const Tier& a, const Tier& b) {
            return std::pair(state(a), a.id) < std::pair(state(b), b.id);
        });
    } else {
        // Taken tiers then move to the end, and both groups stay in id order. The rebate page is
        // left in plain id order, as its claims are counted in info.tiers and not listed in
        // info.list.
        std::ranges::stable_sort(tiers, {}, &Tier::id);
        if (page.kind != PageKind::Rebate)
            std::ranges::stable_partition(tiers, [&](const Tier& tier) { return !isTaken(info, tier.id); });
    }

    const auto row = excel::marketAct::Mgr.find(currInfo_);
    const std::string conditio = row ? row->conditio : "";
    // The page drawn before may have used more rows than this one will.
    for (std::size_t index = 0; index < pointRows_.size(); ++index) pointRows_.at(index).SetActive(false);
    if (tiers.size() > pointRows_.size())
        Log::warning("the page {} has {} tiers and room for {}", currInfo_, tiers.size(), pointRows_.size());
    for (std::size_t index = 0; index < tiers.size() && index < pointRows_.size(); ++index) {
        const Tier& tier = tiers[index];
        Node& line = pointRows_.at(index);
        line.SetActive(true);
        Button& take = resetButtons(line);
        // The handler outlives this call, so it copies the tier's id instead of referring to the
        // local list. The sort has separated row and tier, and the server must be sent the id, not
        // the index.
        take.setClick(this, [take = page.take, rebate = page.kind == PageKind::Rebate, id = tier.id] {
            if (rebate) CarpPrint::logModule("chargeRebate", fmt::format("发送充值有礼领取[index:{}]", id));
            take(id);
        });
        // The base of an online tier is turned into minutes for display, so 1800 reads 30; the
        // comparison with the progress still uses seconds.
        if (!conditio.empty())
            line.find<Text>("cond").setText(fillFormat(conditio, onlineTime ? tier.base / 60 : tier.base));

        if (page.kind == PageKind::ResourceReturn) {
            // Until the results are in, a row shows neither button, because resetButtons has
            // hidden both.
            if (info.calculated == 1) {
                if (isTaken(info, tier.id))
                    showState(line, "已领取");
                else if (tier.base <= progress)
                    take.node().SetActive(true);
                else
                    showState(line, "未达成");
            }
        } else if (page.kind == PageKind::Rebate) {
            // A tier reached 3 times and claimed 2 times has one claim open; at 3 and 3, or
            // without a record, the row offers topping up instead.
            const auto record = std::ranges::find(info.tiers, tier.id, &server::ChargeTier::index);
            const bool earned = record != info.tiers.end() && record->charge_num > record->taken_num;
            if (!earned) {
                Button& topUp = showState(line, "充 值");
                topUp.setClick(this, [] { RechargePanel::instance().show(); });
                // num is the number of rebates still open today. At zero the top-up button stays
                // grey and dead, and an earned tier below shows a dead claim label in the same
                // way.
                if (info.num > 0) {
                    topUp.interactable = true;
                    topUp.find<Text>("Text").setColor(goldLabel);
                }
            } else if (info.num > 0) {
                take.node().SetActive(true);
            } else {
                showState(line, "领 取");
            }
        } else if (tier.base <= progress) {
            if (isTaken(info, tier.id))
                showState(line, "已领取");
            else
                take.node().SetActive(true);
        } else {
            showState(line, "未达成");
        }
        // Takes the row's index, not the tier's id, because the strips are parallel to the rows.
        fillRewards(index, line.find<Node>("rewards"), tier.reward);
    }
}

// Clears the strip before filling it, since the row may still hold the rewards of an earlier draw.
// A tier without a key gets an empty strip; a key missing from the reward table is logged and
// still looked up.
void RechargeFeedback::fillRewards(std::size_t row, Node& strip, const std::string& key) {
    RewardStrip& rewards = pointRewards_.at(row);
    rewards.clear();
    if (!key.empty() && !excel::CndReward.find(key)) Log::warning("no reward list {}", key);
    rewards.fill(strip, key.empty() ? std::nullopt : ActivityModel::getCndRewardById(key));
}

void RechargeFeedback::drawRanks(const MarketActInfo& info) {
    const Page& page = *pageOf(currInfo_);
    const auto& places = placesOf(currInfo_);
    for (std::size_t index = 0; index < rankRows_.size(); ++index) rankRows_.at(index).SetActive(false);
    std::size_t index = 0;
    for (const auto& [key, place] : places) {
        if (index >= rankRows_.size()) break;
        // The place is both what the claim sends and what the board is searched for; index merely
        // counts the rows.
        const int k = static_cast<int>(key);
        Node& line = rankRows_.at(index);
        line.SetActive(true);
        Button& take = resetButtons(line);
        take.setClick(this, [take = page.take, k] { take(k); });
        const PrizeClaim claim = prizeClaimOf(k, info.selfRank, info.calculated, info.taken);
        // The outcomes other than Claimable show a dead label, and whatever is neither claimable
        // nor claimed reads as not reached.
        if (claim == PrizeClaim::Claimable)
            take.node().SetActive(true);
        else
            showState(line, claim == PrizeClaim::Claimed ? "已领取" : "未达成");
        const RankEntry* entry = holderOf(info.board, k);
        line.find<Text>("name").setText(entry ? literal(entry->name) : "暂无");
        // Stays empty for a place that nobody holds, which also wipes the amount left in a reused
        // row.
        std::string amount;
        if (entry) {
            if (currInfo_ == "chargeRank")
                amount = fmt::format("充值{}元宝", entry->num);
            else if (currInfo_ == "consumeRank")
                amount = fmt::format("消费{}元宝", entry->num);
            else
                amount = fmt::format("挖宝{}次", entry->num);
        }
        line.find<Text>("cost").setText(amount);
        Image& badge = line.find<Image>("badge");
        // Hidden when the place has no icon, or the badge of an earlier ranking would remain.
        badge.node().SetActive(!place->icon.empty());
        if (!place->icon.empty()) badge.setUrl("UI/Icon/kaifuhuodong/" + place->icon);
        RewardStrip& rewards = rankRewards_.at(index);
        rewards.clear();
        rewards.fill(line.find<Node>("rewards"), ActivityModel::getCndRewardById(place->gift_bag));
        ++index;
    }

    find<Text>("myRank/state").setText("活动进行中");
    find<Text>("myRank/rank").setText(ownRankText(info.selfRank));
    // Serves chargeRank; the two other rankings replace it below.
    std::string_view own = "充值元宝: <color=#ff0000>{}</color>";
    if (currInfo_ == "consumeRank")
        own = "消费元宝: <color=#ff0000>{}</color>";
    else if (currInfo_ == "digsRank")
        own = "挖宝次数: <color=#ff0000>{}</color>";
    find<Text>("myRank/cost").setText(fmt::format(fmt::runtime(own), info.num));
}

// Changes the kept record itself, so a redraw goes on from the current value. Only the event shown
// is counted: while another page is open or the window is hidden, its time stands still until it
// is shown again or a reply replaces it.
void RechargeFeedback::tick() {
    const auto found = infoDict_.find(currInfo_);
    if (found == infoDict_.end()) return;
    MarketActInfo& info = found->second;
    if (currInfo_ == "onlineGift")
        ++info.onlineSec;
    else
        info.remainSec = std::max<std::int64_t>(0, info.remainSec - 1);
    drawCountdown();
}

// Called from onShow and after each tick; it writes the text alone and leaves the rest of the page
// as it is.
void RechargeFeedback::drawCountdown() {
    const auto found = infoDict_.find(currInfo_);
    if (found == infoDict_.end()) return;
    Text& line = find<Text>("time");
    if (currInfo_ == "onlineGift") {
        const Helper::TimeSplit online = Helper::toTimeDHMS(static_cast<double>(found->second.onlineSec));
        line.setText(fmt::format("今日在线：{}时{}分", online.hour, online.min));
        return;
    }
    line.setText("剩余时间：" +
                 StringUtil::formatDaysHoursMinutes(static_cast<double>(found->second.remainSec)));
}

} // namespace jade
