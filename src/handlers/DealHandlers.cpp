// Trade between players. An echo that finds no trade on show is dropped.

#include "Handle.h"

#include "module/deal/DealPanel.h"
#include "module/mainUI/MainUI.h"

namespace jade::Handle {
namespace {

// A template, because the trade messages share a flag field but no common type. The flag is cast
// straight to Side, so the numbers of that enum must match the ones the server sends.
template <class Message>
DealPanel::Side sideOf(const Message& message) {
    return static_cast<DealPanel::Side>(message.flag);
}

} // namespace

void dealAdd(const server::dealAdd& message) {
    if (DealPanel* window = DealPanel::ifShown()) window->dealAdd(message.itemData, sideOf(message));
}

// The one echo here that goes on without a window on show, since it is what starts the trade.
void dealBegin(const server::dealBegin& message) {
    DealPanel::dealBegin(message.name);
}

void dealFinish(const server::dealFinish&) {
    DealPanel::hideIfShown();
}

void dealInvite(const server::dealInvite& message) {
    MainUI::instance().showDealByMsg(message.name);
}

void dealLock(const server::dealLock& message) {
    // Just 1 counts as locked; other values of isLock reach the window as false.
    if (DealPanel* window = DealPanel::ifShown()) window->dealLock(message.isLock == 1, sideOf(message));
}

void dealMoney(const server::dealMoney& message) {
    if (DealPanel* window = DealPanel::ifShown()) window->dealMoney(message.money, sideOf(message));
}

void dealRemove(const server::dealRemove& message) {
    if (DealPanel* window = DealPanel::ifShown()) window->dealRemove(message.index, sideOf(message));
}

void dealSeal(const server::dealSeal& message) {
    if (DealPanel* window = DealPanel::ifShown()) window->dealSeal(sideOf(message));
}

} // namespace jade::Handle
