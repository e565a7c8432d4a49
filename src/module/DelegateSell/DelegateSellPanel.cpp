/*
 * Switches between the market's pages through a table of function pointers, one entry for each
 * page type, so that the same loops can hide and clear them all. Choosing a tab hides the shown
 * page before the new one is attached and shown; closing the window also clears the pages.
 */
#include "module/DelegateSell/DelegateSellPanel.h"

#include "component/Widgets.h"
#include "module/DelegateSell/Auction.h"
#include "module/DelegateSell/DelegateSell.h"
#include "module/DelegateSell/DelegateSelling.h"

namespace jade {
namespace {

struct Tab {
    std::string_view toggle;
    Panel& (*page)();
    void (*hideIfShown)();
    void (*clearIfBuilt)();
};

template <class Page>
constexpr Tab tabOf(std::string_view toggle) {
    return {toggle, []() -> Panel& { return Page::instance(); }, &Page::hideIfShown,
            [] {
                // ifBuilt keeps the clearing from creating a page that was never opened.
                if (Page* page = Page::ifBuilt()) page->clearData();
            }};
}

constexpr std::array tabs{tabOf<Auction>("leftBtn/Auction"), tabOf<DelegateSell>("leftBtn/DelegateSell"),
                          tabOf<DelegateSelling>("leftBtn/DelegateSelling")};

void hideShownPage() {
    for (const Tab& tab : tabs) tab.hideIfShown();
}

} // namespace

void DelegateSellPanel::onInit() {
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs_.add(i, find<Toggle>(tabs[i].toggle));
    find<Button>("Close").setClick(this, &DelegateSellPanel::hide);
}

void DelegateSellPanel::onHide() {
    hideShownPage();
    for (const Tab& tab : tabs) tab.clearIfBuilt();
    // Without this, the next opening would select tab 0, find it unchanged if it was the last one,
    // and show no page.
    tab_.reset();
}

void DelegateSellPanel::selectTab(std::size_t tab) {
    if (std::exchange(tab_, tab) == tab) return;
    hideShownPage();
    Panel& page = tabs.at(tab).page();
    find<Node>("pages").addChild(page);
    page.show();
}

} // namespace jade
