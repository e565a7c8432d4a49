#include "module/RechargeFeedback/WealthGod.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "manager/PoolManager.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/activity/ActivityParts.h"
#include "module/misc/Tip.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

#include <fmt/format.h>

#include <utility>

namespace jade {
namespace {

/// How long each digit rolls, from the units; the last to stop ends the roll.
constexpr double rollSeconds[WealthGod::digits] = {2, 2.5, 3, 3.5, 4};

std::string digitPath(int digit) {
    return fmt::format("rollNumber/num{}", digit + 1);
}

} // namespace

void WealthGod::onInit() {
    if (const auto row = excel::marketAct::Mgr.find("godOfWealth")) {
        find<Text>("txtDes1").setText(row->rule_desc);
        find<Text>("txtDes2").setText(row->conditio);
    }
    find<Button>("Consume").setClick(this, &WealthGod::onConsume);
    find<Node>("Record/Viewport/Content/Item").SetActive(false);
    find<Node>("Mark").SetActive(true);
    find<Node>("rollNumber").SetActive(false);
}

void WealthGod::onShow(std::int64_t charge_num, std::int64_t remainSec, const std::vector<int>& list,
                       const std::vector<Record>& takeRecord) {
    charge_num_ = charge_num;
    dayRemain_ = remainSec;
    list_ = list;
    turnRecord_ = takeRecord;
    // The first count, at once, is already a second less.
    if (dayRemain_ > 0)
        countdown_.start(dayRemain_ - 1, {this, &WealthGod::refreshTimes},
                         {this, &WealthGod::refreshTimes, std::int64_t{0}});
    else
        countdown_.stop();
    // A roll redraws both as it ends, with what the server said last.
    if (isRolling()) return;
    refreshDes();
    refreshScrollRecord();
}

int WealthGod::GetKind() const {
    int reached = 0;
    for (const auto& [tier, row] : excel::marketAct::GodOfWealth) {
        if (row->base_num > charge_num_) break;
        ++reached;
    }
    return reached;
}

int WealthGod::NowGetKind() const {
    const auto drawn = std::ssize(list_);
    if (drawn >= std::ssize(excel::marketAct::GodOfWealth)) return 0;
    return static_cast<int>(drawn) + 1;
}

bool WealthGod::isRolling() const {
    return Tweener::has({const_cast<WealthGod*>(this), &WealthGod::rollStep<digits - 1>});
}

void WealthGod::refreshTimes(std::int64_t left) {
    dayRemain_ = left;
    find<Text>("txtRemin")
        .setText(StringUtil::formatSecondsToStringCN(static_cast<double>(dayRemain_)) + "后清零");
}

void WealthGod::refreshDes() {
    namespace tables = excel::marketAct;
    const int next = NowGetKind();
    const auto tier =
        tables::GodOfWealth.find(next == 0 ? static_cast<int>(tables::GodOfWealth.size()) : next);
    const bool open = next != 0 && tier;
    find<Node>("Consume/txtConsume").SetActive(open);
    find<Node>("Consume/imgGold").SetActive(open);
    find<Node>("Consume/txt2").SetActive(open);
    find<Node>("Consume/txt1").SetActive(!open);
    find<Text>("txtOwnNum").setText(fmt::format("本次喜迎财神累积充值：{}", charge_num_));
    find<Text>("txtGetRange").setText(tier ? fmt::format("{}~{}", tier->sectionL, tier->sectionR) : "");
    if (open) {
        find<Text>("txtChargeCondition").setText(fmt::format("本次喜迎财神需充值：>={}", tier->base_num));
        find<Text>("Consume/txtConsume").setText(std::to_string(tier->cost));
    } else {
        find<Text>("Consume/txt1").setText("已结束");
        find<Text>("txtChargeCondition").setText("已达上限");
    }
    setButtonState(find<Button>("Consume"), open, !open);
}

void WealthGod::refreshScrollRecord() {
    Node& content = find<Node>("Record/Viewport/Content");
    Node& original = content.find<Node>("Item");
    original.SetActive(false);
    for (Node* row : content.children())
        if (row != &original) row->destroy();
    int position = 0;
    for (const Record& record : turnRecord_) {
        Node& line = original.clone();
        line.setName(std::to_string(++position));
        content.addChild(line);
        line.SetActive(true);
        line.find<Text>("element").setText(fmt::format(
            "<color=#E3B617FF>{}</color>花了<color=#3AF805FF>{}</color>元宝抽到了<color=#3AF805FF>{}</color>"
            "元宝,赚翻了！",
            literal(record.name), record.cost, record.got));
    }
    find<Node>("noRecord").SetActive(turnRecord_.empty());
    Timer::once({this, &WealthGod::placeRecords}, 0.1);
}

void WealthGod::placeRecords() {
    // The latest win comes first: the list opens at its top.
    find<ScrollView>("Record").scrollToTop();
}

void WealthGod::onConsume() {
    const int next = NowGetKind();
    if (next == 0) return; // all drawn
    const auto tier = excel::marketAct::GodOfWealth.find(next);
    if (!tier) {
        Log::warning("the god of wealth has no tier {}", next);
        return;
    }
    if (next > GetKind()) return Tip::show(fmt::format("充值{}元宝可喜迎财神", tier->base_num - charge_num_));
    if (tier->cost > PlayerManager::player().gold)
        return Tip::show(fmt::format("喜迎财神需要{}元宝", tier->cost));
    Msg::godWealthTakeReward(next);
}

void WealthGod::startRoll(std::int64_t getGold) {
    find<Node>("Mark").SetActive(false);
    find<Node>("rollNumber").SetActive(true);
    snatchNum_ = std::abs(getGold);
    std::int64_t place = 1;
    for (int digit = 0; digit < digits; ++digit, place *= 10) {
        // The highest digit takes whatever is above it too.
        const std::int64_t above = snatchNum_ / place;
        stopNum_[digit] = static_cast<int>(digit == digits - 1 ? above : above % 10);
        number_[digit] = stopNum_[digit] % 10;
    }
    emptyEffect();
    UISprite::playOn(find<Node>("effect"), "UI/Effect/10073", 1.0);
    [this]<int... digit>(std::integer_sequence<int, digit...>) {
        (Tweener::add(rollSeconds[digit], {this, &WealthGod::rollStep<digit>},
                      {this, &WealthGod::rollEnd<digit>}),
         ...);
    }(std::make_integer_sequence<int, digits>{});
}

template <int digit>
void WealthGod::rollStep(float) {
    find<Text>(digitPath(digit)).setText(std::to_string(number_[digit]));
    number_[digit] = (number_[digit] + 1) % 10;
}

void WealthGod::stopDigit(int digit) {
    find<Text>(digitPath(digit)).setText(std::to_string(stopNum_[digit]));
}

template <int digit>
void WealthGod::rollEnd() {
    stopDigit(digit);
    if constexpr (digit == digits - 1) {
        [this]<int... each>(std::integer_sequence<int, each...>) {
            (Tweener::remove(this, &WealthGod::rollStep<each>), ...);
        }(std::make_integer_sequence<int, digits>{});
        for (int each = 0; each < digits; ++each) stopDigit(each);
        emptyEffect();
        refreshDes();
        refreshScrollRecord();
    }
}

void WealthGod::emptyEffect() {
    for (Node* child : find<Node>("effect").children()) {
        if (UISprite* sprite = child->getComponent<UISprite>())
            PoolManager::push(TYPE_UI_SPRITE, *sprite);
        else
            child->destroy();
    }
}

void WealthGod::onClose() {
    find<Node>("Mark").SetActive(true);
    find<Node>("rollNumber").SetActive(false);
    node().SetActive(false);
}

} // namespace jade
