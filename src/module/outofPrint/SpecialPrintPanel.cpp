/*
 * Choosing a tab redraws the button from the states already held and asks the server for the
 * pack's contents, whose arrival draws the rest. The states come separately, in a list that
 * replaces the one before and lifts the block on repeated payments. Pack numbers run from 1 and
 * index the arrays at one less, so numbers from outside pass through `isPack` first.
 */
#include "module/outofPrint/SpecialPrintPanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/outofPrint/SpecialChargeTables.h"
#include "module/recharge/RechargePanel.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

enum PackStat { toPay = 0, paid = 1, claimed = 2 };

/// By pack number, from 1: its tab, its turning preview and where that stands.
struct PackLook {
    const char* tab;
    const char* preview;
    Vec2 place;
};
// The order gives the packs their numbers. `isPack` takes its upper limit from this array, so
// `tabList_` and `paying_` must have at least as many places.
constexpr PackLook packs[] = {{"Title", "UI/Effect/10071", {0, 40}},
                              {"Footprint", "UI/Effect/10070", {0, 40}},
                              {"FashionCloth", "UI/Effect/10072", {0, 16}},
                              {"FashionEquip", "UI/Effect/10069", {10, 10}}};

bool isPack(int number) {
    return number >= 1 && number <= static_cast<int>(std::size(packs));
}

} // namespace

void SpecialPrintPanel::onInit() {
    for (int pack = 1; pack <= static_cast<int>(std::size(packs)); ++pack)
        tabs_.add(pack, find<Toggle>(std::string("tabs/") + packs[pack - 1].tab));
    find<Button>("Close").setClick(this, &SpecialPrintPanel::hide);
    find<Button>("Btn").setClick(this, &SpecialPrintPanel::onButton);
}

void SpecialPrintPanel::onShow() {
    // `selectIndex` is public and may hold a number that is no pack; the first pack stands in for
    // it.
    if (!isPack(selectIndex)) selectIndex = 1;
    tabs_.select(selectIndex);
}

void SpecialPrintPanel::onHide() {
    giftList_.clear();
}

void SpecialPrintPanel::choose(int pack) {
    selectIndex = pack;
    // The button shows this pack's state at once; its contents follow.
    refreshButton();
    if (const auto row = excel::SpecialCharge.find(pack)) Msg::rewardGiftBagInfo(row->giftId);
}

void SpecialPrintPanel::specialchargeInfo(std::vector<server::specialchargeInfo::ListEntry> list) {
    // Unknown packs are dropped before the list is kept, because `refreshButton` uses each index
    // to write into `tabList_`.
    std::erase_if(list, [](const server::specialchargeInfo::ListEntry& entry) {
        if (isPack(entry.index)) return false;
        Log::error("specialchargeInfo: no pack {}", entry.index);
        return true;
    });
    list_ = std::move(list);
    // This list is the server's word on earlier payments, so packs that it still reports as unpaid
    // can be paid for again.
    paying_ = {};
    refreshButton();
}

void SpecialPrintPanel::rewardGiftBagInfo(const std::vector<ItemStack>& itemList) {
    SpecialPrintPanel* window = ifShown();
    if (!window) return;
    window->itemList_ = itemList;
    window->refresh();
}

void SpecialPrintPanel::refresh() {
    const auto row = excel::SpecialCharge.find(selectIndex);
    if (!row) return;
    const PackLook& look = packs[selectIndex - 1];
    find<Image>("desImg").setUrl("UI/OutofPrint/" + row->desImg, true);
    giftList_.fill(find<Node>("Award"), itemList_);
    refreshButton();
    showEffect(preview_, find<Node>("preview"), look.preview, look.place);
}

void SpecialPrintPanel::refreshButton() {
    for (const auto& entry : list_) {
        // A paid pack shows the claiming picture, and a claimed one shows the same picture greyed;
        // only an unpaid one shows its price.
        tabList_[entry.index - 1] = {.isCharge = entry.stat == toPay,
                                     .isGet = entry.stat != toPay,
                                     .isDisable = entry.stat == claimed};
    }
    if (!isPack(selectIndex)) return;
    const Pack& pack = tabList_[selectIndex - 1];
    Image& button = find<Image>("Btn");
    button.setUrl(pack.isGet ? "UI/OutofPrint/btnGet" : "UI/OutofPrint/btnCharge", true);
    setGreyed(button.node().get<Button>(), pack.isDisable);
    const auto row = excel::SpecialCharge.find(selectIndex);
    Text& price = find<Text>("price");
    price.node().SetActive(pack.isCharge && row);
    if (row) price.setText(fmt::format("充值{}元即可购买", row->price));
}

void SpecialPrintPanel::onButton() {
    // The pack in `selectIndex` decides, whether or not its contents have come yet.
    const auto entry = std::ranges::find(list_, selectIndex, &server::specialchargeInfo::ListEntry::index);
    // A pack that the server has not listed counts as unpaid.
    const int stat = entry == list_.end() ? toPay : entry->stat;
    if (stat == paid) return Msg::specialchargeTake(selectIndex);
    if (stat == claimed || !isPack(selectIndex) || paying_[selectIndex - 1]) return;
    if (const auto row = excel::SpecialCharge.find(selectIndex)) {
        // Marked before the top-up begins, so that a second tap returns above. A pack without a
        // table row is not marked, as no payment starts.
        paying_[selectIndex - 1] = true;
        RechargePanel::onRechargeByPrice(row->price);
    }
}

void SpecialPrintPanel::clearDate() {
    // A window that was never built has nothing to forget, and is not built for this.
    if (SpecialPrintPanel* window = ifBuilt()) window->reset();
}

void SpecialPrintPanel::reset() {
    selectIndex = 1;
    tabList_ = {};
    paying_ = {};
    list_.clear();
}

} // namespace jade
