// Notices.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void noticeExit(const server::noticeExit&) {
    notBuiltYet("Handle.noticeExit");
}

void noticeGain(const server::noticeGain&) {
    notBuiltYet("Handle.noticeGain");
}

void noticeGainExp(const server::noticeGainExp&) {
    notBuiltYet("Handle.noticeGainExp");
}

void noticeNotEnoughBindGold(const server::noticeNotEnoughBindGold&) {
    notBuiltYet("Handle.noticeNotEnoughBindGold");
}

void noticeNotEnoughBindMoney(const server::noticeNotEnoughBindMoney&) {
    notBuiltYet("Handle.noticeNotEnoughBindMoney");
}

void noticeNotEnoughGold(const server::noticeNotEnoughGold&) {
    notBuiltYet("Handle.noticeNotEnoughGold");
}

void noticeNotEnoughMoney(const server::noticeNotEnoughMoney&) {
    notBuiltYet("Handle.noticeNotEnoughMoney");
}

void noticeNotEnoughVip(const server::noticeNotEnoughVip&) {
    notBuiltYet("Handle.noticeNotEnoughVip");
}

void privatepushMsg(const server::privatepushMsg&) {
    notBuiltYet("Handle.privatepushMsg");
}

void redPointList(const server::redPointList&) {
    notBuiltYet("Handle.redPointList");
}

// The client has no use for this one.
void noticeNotEnoughLv(const server::noticeNotEnoughLv&) {}

} // namespace jade::Handle
