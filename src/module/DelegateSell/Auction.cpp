/*
 * Runs the market's browsing page around a single query. Choosing a filter or turning a page
 * changes the query and sends it; the reply arrives as an event at setList, which rebuilds the
 * rows and starts a one-second timer for their countdowns. Hiding the page drops the rows and the
 * timer but keeps the query, so showing it again asks for the same filters and page.
 */
#include "module/DelegateSell/Auction.h"

#include "component/Widgets.h"
#include "engine/ui/Canvas.h"
#include "module/DelegateSell/MarketEvents.h"
#include "module/common/TipDecPanel.h"
#include "store/ItemLookup.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr float helpWidth = 300;
constexpr std::string_view help = "1.寄售物品及时上架\n"
                                  "2.寄售物品出售成功后，收取总价*1%交易税，最低1元宝\n"
                                  "3.个人可寄售物品上限为20个，记得及时取回过期物品\n"
                                  "4.寄售物品被购买后，需要通过提取邮件附件获得寄售元宝\n"
                                  "5.寄售成功上架物品需要支付一定的金币费用";

} // namespace

void Auction::onInit() {
    Button& types = find<Button>("pullMenu/leftMenu");
    typeMenu_ = FilterMenu(types, "typeSel", {"全部", "武器", "防具", "首饰", "药品", "材料", "其他"},
                           {this, &Auction::chooseType});
    types.setClick(this, &Auction::toggleMenu, &typeMenu_);

    Button& qualities = find<Button>("pullMenu/rightMenu");
    qualityMenu_ =
        FilterMenu(qualities, "qualSel", {"全部品质", "白色", "绿色", "蓝色", "紫色", "红色", "橙色"},
                   {this, &Auction::chooseQuality});
    qualities.setClick(this, &Auction::toggleMenu, &qualityMenu_);

    // The null menu matches neither drop-down, so this closes both.
    find<Button>("pullMenu/close").setClick(this, &Auction::toggleMenu, nullptr);
    for (const Job job : allJobs) toggleOf(job).setClick(this, &Auction::chooseJob, job);
    find<Button>("TurnPage/btnLeft").setClick(this, &Auction::turnPage, -1);
    find<Button>("TurnPage/btnRight").setClick(this, &Auction::turnPage, 1);
    find<Button>("Help").setClick(this, &Auction::showHelp);
    showFilters();
}

void Auction::onShow() {
    query_.send();
    listenWhileShown(events::auctionSetList, {this, &Auction::setList});
}

void Auction::onHide() {
    clearRows();
    toggleMenu(nullptr);
}

void Auction::clearData() {
    // Every field not named here returns to its default.
    query_ = {.page = query_.page};
    showFilters();
}

/// Opens or closes one drop-down, and closes any other.
void Auction::toggleMenu(FilterMenu* menu) {
    for (FilterMenu* each : {&typeMenu_, &qualityMenu_}) each->setOpen(each == menu && !each->isOpen());
    // Read after the loop, so a second click on the same button, which closes its menu, also hides
    // the closing area.
    find<Node>("pullMenu/close").SetActive(menu && menu->isOpen());
}

void Auction::chooseType(int entry) {
    // Taken before the type is overwritten, as both rules below depend on the old one. Going from
    // one specific type to another keeps the quality; going to or from All drops it.
    const bool wasAll = query_.itype == MarketType::All;
    query_.itype = static_cast<MarketType>(entry);
    if (wasAll || query_.itype == MarketType::All) query_.quality = 0;
    if (!query_.hasClasses())
        query_.job = JOB_ANY;
    else if (wasAll)
        query_.job = JOB_WARRIOR;
    showFilters();
    query_.send();
}

void Auction::chooseQuality(int quality) {
    query_.quality = quality;
    showFilters();
    query_.send();
}

void Auction::chooseJob(Job job, bool isOn) {
    // The toggle that is switched off reports too; without this check, one change of class could
    // send two queries.
    if (!isOn) return;
    query_.job = job;
    query_.send();
}

void Auction::showFilters() {
    toggleMenu(nullptr);
    typeMenu_.showSelected(static_cast<int>(query_.itype));
    qualityMenu_.showSelected(query_.quality);

    CanvasGroup& classes = find<CanvasGroup>("selectJob");
    classes.alpha = query_.hasClasses() ? 1 : 0.5f;
    classes.blocksHits = query_.hasClasses();
    // While they are dimmed, they show the class that a choice of equipment would begin with.
    const Job shown = query_.hasClasses() ? query_.job : JOB_WARRIOR;
    // Without notifying, as chooseJob would otherwise send a query each time the filters are
    // merely redrawn.
    for (const Job job : allJobs) toggleOf(job).setIsOnWithoutNotify(job == shown);
}

Toggle& Auction::toggleOf(Job job) const {
    return find<Toggle>(fmt::format("selectJob/job{}", job));
}

void Auction::turnPage(int step) {
    // Stays within 1 and the last page known: on page 1 the left button sends nothing.
    if (step < 0 ? query_.page <= 1 : query_.page >= maxPage_) return;
    query_.page += step;
    query_.send();
}

void Auction::showHelp() {
    TipDecPanel::instance().viewDec(helpWidth, help, find<Node>("Help/bubbleAt"));
}

void Auction::setList(const std::vector<MarketListing>& list, std::int64_t maxPage) {
    maxPage_ = maxPage;
    if (maxPage > 0) {
        // If the list has shrunk from 7 pages to 5 while page 7 was asked for, the page becomes 5
        // and a step left asks for 4. This comes before the rows are filled, since each keeps a
        // copy of the query.
        query_.page = std::min(query_.page, maxPage);
        find<Text>("TurnPage/pageNum").setText(fmt::format("{}/{}", query_.page, maxPage));
    }

    // Also removes the running timer, so the one added at the end is not a second one.
    clearRows();
    ScrollView& view = find<ScrollView>("scrollView");
    for (const MarketListing& listing : list) {
        const auto item = findItemOrLog(listing.itemId);
        if (!item) continue;
        AuctionItem& row = rows_.add(view.content());
        row.onInit(listing, *item, query_);
        // Not `tick`: an expired listing would ask for this reply again at once, and so on without end.
        row.countDown();
    }
    view.scrollToTop();
    // Judged by the rows made, not by the reply: a list of nothing but unknown items counts as
    // empty.
    find<Node>("empty").SetActive(rows_.empty());
    Timer::add({this, &Auction::tick}, 1);
}

void Auction::clearRows() {
    Timer::remove({this, &Auction::tick});
    rows_.clear();
}

void Auction::tick() {
    // Ends the timer once the page is out of sight, so that expired rows there send no queries.
    if (!node().isShown()) return Timer::remove({this, &Auction::tick});
    for (AuctionItem* row : rows_.cells()) row->tick();
}

} // namespace jade
