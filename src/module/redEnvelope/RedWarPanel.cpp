/*
 * A state reply fills the pool's figures and records and restarts the countdown. onGrab then
 * chooses by firstSnatch_: -1 is ordinary grabbing with its daily limit and countdown, while 0 and
 * above belong to the first grab. What was won is rolled in by playNotice, and closeNotice hides
 * it and brings the redraw a moment later. Two flags link the steps: isShow_ lets the first reply
 * after a hiding draw at once, and isPresent_ marks a grab whose result is still awaited.
 */
#include "module/redEnvelope/RedWarPanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/misc/Tip.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/recharge/ChargeModel.h"
#include "module/redEnvelope/GloryPanel.h"
#include "module/vip/VipTables.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr double rollTime = 1, showTime = 1, inviteDelay = 1.2, redrawDelay = 1;

} // namespace

// The sign of num tells the kind of record: 25 is a donation of 25, -25 a grab of 25.
void RedWarItem::onInit(const server::redpacketReqInfo::SnatchListEntry& record) {
    // Another player's name is drawn as typed, inside the colour.
    find<Text>("Text").setText(fmt::format("<color=#FF4500>{}</color>{}<color=#51C711FF>{}</color>元宝",
                                           literal(record.name), record.num > 0 ? "捐献了" : "抢到了",
                                           record.num > 0 ? record.num : -record.num));
}

void RedWarPanel::onInit() {
    find<Button>("Close").setClick(this, &RedWarPanel::onClose);
    find<Button>("Grab").setClick(this, &RedWarPanel::onGrab);
    find<Button>("Question").setClick(this, [this] {
        find<Node>("CommonTipsBox").SetActive(true);
        UIManager::startAnyClick({this, [this] { find<Node>("CommonTipsBox").SetActive(false); }});
    });
    UISprite::playOn(find<Node>("Grab"), "UI/Effect/10061", 1.0);
}

void RedWarPanel::onHide() {
    // However it is hidden, as at a logout too, the notice, its invitation to top up and the countdown end
    // with it, and the next state reply draws the window afresh.
    closeNotice();
    // closeNotice has just scheduled this redraw, so the removal must come after it.
    Timer::remove({this, &RedWarPanel::redraw});
    Timer::remove({this, &RedWarPanel::inviteToTopUp});
    countdown_.stop();
    isShow_ = true;
}

void RedWarPanel::redpacketReqInfo(const server::redpacketReqInfo& message) {
    totalGold_ = message.totalGold;
    snatchTimes_ = message.snatchTimes;
    snatchList_ = message.snatchList;
    firstSnatch_ = message.firstSnatch;
    // The first count, at once, is already a second below the one sent.
    countdown_.start(message.cntDown - 1, {this, &RedWarPanel::showCountdown},
                     {this, &RedWarPanel::showCountdown, std::int64_t{0}});
    // Records are matched by name, and the last match counts. Above 0 the player donated, below 0
    // they grabbed, and 0 means no record.
    std::int64_t own = 0;
    for (const auto& record : snatchList_)
        if (record.name == PlayerManager::player().name) own = record.num;
    // A reply that tells of the player's own grab leaves the old figures standing, unless it is
    // the first since a hiding; the redraw after the notice brings the new ones.
    if (isShow_ || own > 0) {
        isShow_ = false;
        redraw();
    }
    // The flag is cleared here, so that later replies with the same record do not play the notice
    // again.
    if (isPresent_ && own < 0) {
        isPresent_ = false;
        playNotice(own);
    }
}

// With firstSnatch at -1 the notice shows giveNum, otherwise firstSnatch itself: (-1, 88) rolls to
// 88 and (50, 0) to 50.
void RedWarPanel::redpacketFirstSnatch(std::int64_t firstSnatch, std::int64_t giveNum) {
    firstSnatch_ = firstSnatch;
    giveNum_ = giveNum;
    // The notice rolls inside the pool, so a reply that comes after the pool was closed shows nothing.
    if (ifShown()) playNotice(firstSnatch == -1 ? giveNum : firstSnatch);
}

void RedWarPanel::showCountdown(std::int64_t left) {
    // The value is kept because onGrab refuses an ordinary grab while it is above 0.
    cntDown_ = left;
    find<Text>("CountDown").setText("倒计时：" + StringUtil::formatSecondsToString(double(cntDown_)));
}

int RedWarPanel::dailyLimit() const {
    const auto row = excel::Vip.find(ChargeModel::getVipLv());
    // A VIP level without a row has a limit of 0, which makes onGrab refuse ordinary grabs.
    return row ? row->redpacket : 0;
}

void RedWarPanel::redraw() {
    Text& describe = find<Text>("txtDescribe");
    Text& amount = find<Text>("GlodNum");
    Text& times = find<Text>("GrabTimes");
    if (firstSnatch_ == -1) {
        describe.setText("当前红包剩余元宝");
        amount.setText(std::to_string(totalGold_));
        times.setText(fmt::format("已抢次数：{}/{}", snatchTimes_, dailyLimit()));
    } else {
        describe.setText(firstSnatch_ > 0 ? "当前可获得元宝" : "红包池剩余元宝");
        amount.setText(std::to_string(firstSnatch_ > 0 ? firstSnatch_ : totalGold_));
        times.setText("已抢次数：0/10");
        find<Text>("CountDown").setText("倒计时：00:00:00");
    }
    lines_.fill(find<Node>("Record/Viewport/Content"), snatchList_);
}

void RedWarPanel::onGrab() {
    // A notice still on show is ended before a new grab, along with its roll and its closing
    // timer.
    if (find<Node>("showNotice").GetActive()) closeNotice();
    const int vip = PlayerManager::player().vipLv;
    if (firstSnatch_ == -1) {
        if (vip < 1) return;
        const int limit = dailyLimit();
        if (snatchTimes_ >= limit) return Tip::show(fmt::format("已抢红包{}次，请明天再抢！", limit));
        if (cntDown_ > 0) return Tip::show("倒计时中，请稍后再抢！");
        if (totalGold_ == 0) return Tip::show("没得抢了，发个红包吧！");
        // Set before the request goes out, so that the reply finds it. The checks above run in
        // order, daily limit, countdown, then empty pool, and the first that fails gives its tip.
        isPresent_ = true;
        return Msg::redpacketSnatch();
    }
    if (firstSnatch_ == 0) {
        Msg::redpacketSnatch();
        // Below VIP 1 a roll to 0 starts at once, without waiting for the reply.
        if (vip < 1) playNotice(0);
        return;
    }
    if (vip >= 1) return Msg::redpacketSnatch();
    // Below VIP 1 a first grab with an amount sends no request; the notice window opens with that
    // amount instead.
    EventManager::Notify(events::openNoticeWindow, "test_3", firstSnatch_);
}

void RedWarPanel::playNotice(std::int64_t amount) {
    const std::int64_t a = amount < 0 ? -amount : amount;
    // 257 gives 2, 25 - 20 = 5 and 257 - 200 - 50 = 7. The first place takes all the hundreds, so
    // 1234 gives 12, 3 and 4.
    const std::int64_t hundreds = a / 100, tens = a / 10 - 10 * hundreds;
    digits_ = {hundreds, tens, a - 100 * hundreds - 10 * tens};
    counters_ = digits_;
    // Leading zeros are hidden: 57 hides the first place and 7 the first two, while 0 still shows
    // its last digit.
    find<Node>("showNotice/Number/Text1").SetActive(a >= 100);
    find<Node>("showNotice/Number/Text2").SetActive(a >= 10);
    // Timers left from an earlier roll would close this one midway or open the invitation over it.
    Timer::remove({this, &RedWarPanel::closeNotice});
    Timer::remove({this, &RedWarPanel::inviteToTopUp});
    find<Node>("showNotice").SetActive(true);
    Tweener::add(rollTime, {this, &RedWarPanel::rollStep}, {this, &RedWarPanel::rollEnd});
}

void RedWarPanel::rollStep(float /*progress*/) {
    // The places start from the final digits and each goes up by one a step, from 9 back to 0.
    // Where they stop depends on the number of steps, so rollEnd writes the true digits.
    for (std::size_t i = 0; i < 3; ++i) {
        find<Text>(fmt::format("showNotice/Number/Text{}", i + 1)).setText(std::to_string(counters_[i]));
        counters_[i] = (counters_[i] + 1) % 10;
    }
}

void RedWarPanel::rollEnd() {
    for (std::size_t i = 0; i < 3; ++i)
        find<Text>(fmt::format("showNotice/Number/Text{}", i + 1)).setText(std::to_string(digits_[i]));
    Timer::once({this, &RedWarPanel::closeNotice}, showTime);
    // inviteDelay is longer than showTime, so the notice has closed before the invitation opens.
    // closeNotice leaves this timer running, which is why onHide and playNotice remove it
    // themselves.
    if (ChargeModel::getVipLv() <= 0) Timer::once({this, &RedWarPanel::inviteToTopUp}, inviteDelay);
}

void RedWarPanel::inviteToTopUp() {
    EventManager::Notify(events::openNoticeWindow, "test_3", firstSnatch_);
}

void RedWarPanel::closeNotice() {
    Tweener::remove({this, &RedWarPanel::rollStep});
    // When a new grab or a hiding closes the notice early, the closing timer may still be waiting.
    Timer::remove({this, &RedWarPanel::closeNotice});
    find<Node>("showNotice").SetActive(false);
    Timer::once({this, &RedWarPanel::redraw}, redrawDelay);
}

// The ladder and the tip box are windows of their own and would stay open if just this one were
// hidden.
void RedWarPanel::onClose() {
    hide();
    GloryPanel::hideIfShown();
    CommonTipsBox::hideIfShown();
}

} // namespace jade
