#include "module/RechargeFeedback/TurnTable.h"

#include "component/QualityColor.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "manager/PoolManager.h"
#include "manager/UIManager.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/misc/Tip.h"
#include "module/recharge/RechargePanel.h"
#include "store/ItemRecord.h"
#include "store/ItemTables.h"
#include "utils/CoreTables.h"
#include "utils/DefineTables.h"
#include "utils/StringUtil.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

#include <fmt/format.h>

#include <cmath>

namespace jade {
namespace {

constexpr int sectors = 8;
constexpr double spinSeconds = 2;
constexpr double requestAfter = 1.9;
constexpr double stopSeconds = 0.1;
constexpr double redrawAfter = 0.5;
constexpr float spinTo = -7200;

/// The row of a prize id: "item_…" ids are items, "equip_…" ids pieces of equipment; other kinds have none.
RowPtr<ItemRow> prizeRow(std::string_view id) {
    const std::string_view kind = id.substr(0, id.find('_'));
    if (kind == "item") return excel::Item.findOrLog(id);
    if (kind == "equip") return excel::equipItem.findOrLog(id);
    return nullptr;
}

} // namespace

float TurnTable::stopAngle(int sector) {
    return -(22.5F + 45.0F * static_cast<float>(sector - 1));
}

void TurnTable::onInit() {
    find<Button>("StartLottery").setClick(this, &TurnTable::onStartLottery);
    find<Button>("CancelAnimationimg").setClick(this, &TurnTable::onCancleAnimation);
    find<Button>("TenLottery").setClick(this, &TurnTable::onTenLottery);
    find<Button>("ShowTip").setClick(this, &TurnTable::showTip);
    find<Button>("Recherger").setClick(this, [] { RechargePanel::instance().show(); });
    find<Node>("CommonTipsBox").SetActive(false);
    find<Node>("CancelAnimationimg/Image").SetActive(false);
    find<Node>("TenLottery/Image").SetActive(false);
    find<Node>("Record/Viewport/Content/Item").SetActive(false);
    creatGiftIcon();
    EventManager::AddModuleListener(family_.actInfo, {this, &TurnTable::actInfo});
    EventManager::AddModuleListener(family_.turn, {this, &TurnTable::turn});
    EventManager::AddModuleListener(family_.clearData, {this, &TurnTable::clearData});
    EventManager::AddModuleListener(family_.closStop, {this, &TurnTable::closStop});
    times_ = 1;
    isAnimation_ = true;
    isTenLettory_ = false;
}

void TurnTable::creatGiftIcon() {
    for (const auto& [sector, row] : family_.icons) {
        if (sector < 1 || sector > sectors) {
            Log::error("a wheel's prize lies on sector {}, which the wheel lacks", sector);
            continue;
        }
        const auto prize = prizeRow(row->itemId);
        if (!prize) continue;
        const std::string slot = fmt::format("Icon/quality{}", sector);
        find<Image>(slot).setUrl(fmt::format("UI/Common/quality{}", static_cast<int>(prize->quality)));
        Image& icon = find<Image>(fmt::format("{}/icon{}", slot, sector));
        icon.setUrl("UI/Icon/Items/" + prize->icon);
        icon.node().get<Button>().setClick(
            this, [id = row->itemId] { ItemPanel::open({.itemData = makeItem(ItemRecord{.id = id})}); });
    }
}

void TurnTable::actInfo(const WheelInfo& info) {
    info_ = info;
    clearCountdown_.start(info.dayRemain, {this, &TurnTable::refreshTimes},
                          {this, &TurnTable::refreshTimes, std::int64_t{0}});
    if (times_ != 1) return;
    times_ = 2;
    refresh();
    refreshReawrdScorll();
}

void TurnTable::refresh() {
    if (!info_) return;
    find<Text>("describe1").setText(line1(*info_));
    find<Text>("describe2")
        .setText(fmt::format("当前充值{}元宝    消耗{}元宝", info_->chargeNum, info_->consumeNum));
    find<Text>("describe3").setText(line3());
    const auto help = excel::Lang2.find(family_.help);
    find<Text>("CommonTipsBox/Text1").setText(help ? unescapeLineBreaks(help->val) : "");
    const bool ready = canDraw(*info_, 1);
    find<Node>("StartLotteryImg").setDisable(!ready);
    find<Node>("StartLottery").setDisable(!ready);
    setStartTouchable(ready);
}

void TurnTable::setStartTouchable(bool touchable) {
    find<Image>("StartLottery").takesHits = touchable;
}

void TurnTable::refreshReawrdScorll() {
    Node& content = find<Node>("Record/Viewport/Content");
    Node& original = content.find<Node>("Item");
    original.SetActive(false);
    for (Node* row : content.children())
        if (row != &original) row->destroy();
    find<Node>("noRecord").SetActive(!info_ || info_->turnRecord.empty());
    if (!info_) return;
    int position = 0;
    for (const server::WheelWin& record : info_->turnRecord) {
        Node& line = original.clone();
        line.setName(std::to_string(++position));
        content.addChild(line);
        line.SetActive(true);
        const auto prize = prizeRow(record.itemId);
        if (!prize) continue;
        line.find<Text>("dataText")
            .setText(fmt::format(
                "<color=#FFB516FF>{}</color><color=#C9B883FF>获得</color><color=#{}>{}X{}</color>",
                literal(record.name), QualityColor::getColor(prize->quality).value_or(QualityColor::white),
                prize->name, record.cnt));
    }
    Timer::once({this, &TurnTable::placeRecords}, 0.1);
}

void TurnTable::placeRecords() {
    // The server sends the latest draw first: the list opens at its top.
    find<ScrollView>("Record").scrollToTop();
}

void TurnTable::refreshTimes(std::int64_t left) {
    if (!info_) return;
    info_->dayRemain = left;
    find<Text>("ClearCountDown")
        .setText(StringUtil::formatSecondsToStringCN(static_cast<double>(info_->dayRemain)) + "后清零");
}

void TurnTable::onStartLottery() {
    if (!info_) return;
    const int times = isTenLettory_ ? 10 : 1;
    if (!canDraw(*info_, times))
        return Tip::show(isTenLettory_ ? "暂不满足十连抽条件！" : "暂不满足抽奖条件！");
    setStartTouchable(false);
    if (isAnimation_)
        ActionRotate();
    else
        family_.send(times);
}

void TurnTable::ActionRotate() {
    Node& wheel = find<Node>("StartLotteryImg");
    float from = std::fmod(wheel.getRotate(), 360.0F);
    if (from < 0) from += 360;
    Tweener::add(spinSeconds, {this, &TurnTable::spin, from});
    Timer::once({this, &TurnTable::sendMsg}, requestAfter);
    addEffect();
}

void TurnTable::spin(float from, float progress) {
    find<Node>("StartLotteryImg").setRotate(from + (spinTo - from) * progress);
}

void TurnTable::stop(float from, float progress) {
    if (endZ_) find<Node>("StartLotteryImg").setRotate(from + (*endZ_ - from) * progress);
}

void TurnTable::sendMsg() {
    family_.send(isTenLettory_ ? 10 : 1);
}

void TurnTable::turn(const std::vector<server::WheelDraw>& posTbl) {
    if (posTbl.empty()) {
        Log::error("a wheel's draw came without a result");
        return;
    }
    const auto sector = static_cast<int>(posTbl.back().pos);
    if (sector < 1 || sector > sectors) {
        Log::error("a wheel's draw stops on sector {}, which the wheel lacks", sector);
        return;
    }
    posInfo_ = posTbl;
    targetIdx_ = sector;
    endZ_ = stopAngle(sector);
    // The stop takes over a spin that is still running.
    Tweener::remove(this, &TurnTable::spin);
    Tweener::add(stopSeconds, {this, &TurnTable::stop, find<Node>("StartLotteryImg").getRotate()});
    Timer::once({this, &TurnTable::timeTigger}, redrawAfter);
    addEffect();
}

void TurnTable::timeTigger() {
    refresh();
    refreshReawrdScorll();
}

void TurnTable::addEffect() {
    removeEffect();
    Node& wheel = find<Node>("StartLotteryImg");
    for (Node* child : wheel.children())
        if (child->GetActive()) child->destroy();
    effect_ = UISprite::playOn(wheel, "UI/Effect/10063", 1.0);
}

void TurnTable::removeEffect() {
    if (const Ref<UISprite> effect = std::exchange(effect_, {})) PoolManager::push(TYPE_UI_SPRITE, *effect);
}

void TurnTable::onCancleAnimation() {
    isAnimation_ = !isAnimation_;
    find<Node>("CancelAnimationimg/Image").SetActive(!isAnimation_);
}

void TurnTable::onTenLottery() {
    isTenLettory_ = !isTenLettory_;
    isAnimation_ = !isTenLettory_;
    find<Node>("TenLottery/Image").SetActive(isTenLettory_);
    find<Node>("CancelAnimationimg/Image").SetActive(isTenLettory_);
}

void TurnTable::showTip() {
    find<Node>("CommonTipsBox").SetActive(true);
    UIManager::startAnyClick({this, &TurnTable::onAnyClick});
}

void TurnTable::onAnyClick() {
    find<Node>("CommonTipsBox").SetActive(false);
}

void TurnTable::clearData() {
    isAnimation_ = true;
    isTenLettory_ = false;
    find<Node>("CancelAnimationimg/Image").SetActive(false);
    find<Node>("TenLottery/Image").SetActive(false);
    times_ = 1;
    removeEffect();
    clearCountdown_.stop();
}

void TurnTable::closStop() {
    if (endZ_) find<Node>("StartLotteryImg").setRotate(*endZ_);
}

LuckyWheel::LuckyWheel()
    : TurnTable(Family{events::luckyWheelActInfo, events::luckyWheelTurn, events::luckyWheelClearData,
                       events::luckyWheelClosStop, excel::marketAct::LuckyTurnicon, "xydzp",
                       [](int num) { Msg::luckyTurnTableTurn(num); }}) {}

bool LuckyWheel::canDraw(const WheelInfo& info, int times) const {
    return info.chargeNum >= Define::luckTurnBaseChargeNum() &&
           info.XScore >= std::int64_t{times} * Define::luckTurnX() &&
           info.YScore >= std::int64_t{times} * Define::luckTurnY();
}

std::string LuckyWheel::line1(const WheelInfo& info) const {
    return fmt::format("“幸”数量：{}       “运”数量：{}", info.XScore, info.YScore);
}

std::string LuckyWheel::line3() const {
    return fmt::format("每次抽奖需要“幸”{}个+“运”{}个", Define::luckTurnX(), Define::luckTurnY());
}

MseteryWheel::MseteryWheel()
    : TurnTable(Family{events::mseteryWheelActInfo, events::mseteryWheelTurn, events::mseteryWheelClearData,
                       events::mseteryWheelClosStop, excel::marketAct::MysteryTurnicon, "smdzp",
                       [](int num) { Msg::mysteryTurnTableTurn(num); }}) {}

bool MseteryWheel::canDraw(const WheelInfo& info, int times) const {
    return info.chargeNum >= Define::mysteryTurnBaseChargeNum() &&
           info.score >= std::int64_t{times} * Define::mysteryTurnRate();
}

std::string MseteryWheel::line1(const WheelInfo& info) const {
    return fmt::format("我的元宝积分：{}", info.score);
}

std::string MseteryWheel::line3() const {
    return fmt::format("{}积分可抽奖一次", Define::mysteryTurnRate());
}

} // namespace jade
