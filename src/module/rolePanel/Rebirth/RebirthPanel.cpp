/*
 * Draws the samsara stage, its bonuses and the karma exchange from RebirthModel, and sends the
 * practice and exchange requests. A showing sends a query; the reply is stored in the model and
 * then raises two events, which run updateAttr and updateKarma. The arrows move only groupId_, the
 * realm on view, between 1 and nowGroupId_, the realm reached. Each updateAttr that finds its data
 * brings the view back to the realm reached.
 */
#include "module/rolePanel/Rebirth/RebirthPanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/rolePanel/Rebirth/RebirthEvents.h"
#include "module/rolePanel/Rebirth/RebirthModel.h"
#include "module/rolePanel/Rebirth/RebirthMsg.h"
#include "module/rolePanel/Recycle/RecycleProxy.h"
#include "module/rolePanel/RoleEvents.h"
#include "module/rolePanel/RoleTables.h"
#include "module/rolePanel/RoleTexts.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShortcutBuy.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"

namespace jade {
namespace {

constexpr Vec2 quickBuyAt{315, -13};

// The label of a class's attack and the two columns that hold its range, so that the current and
// the next bonus are read by the same code.
struct Attack {
    std::string_view name;
    std::int64_t AttrBlock::*low;
    std::int64_t AttrBlock::*high;
};

// Classes other than 1 and 2 fall to the Taoist attack.
Attack attackOf(int job) {
    switch (job) {
    case 1: return {"物理攻击", &AttrBlock::wugongMin, &AttrBlock::wugongMax};
    case 2: return {"魔法攻击", &AttrBlock::mogongMin, &AttrBlock::mogongMax};
    default: return {"道术攻击", &AttrBlock::daogongMin, &AttrBlock::daogongMax};
    }
}

} // namespace

void RebirthPanel::onInit() {
    // The reply listener is in place before onShow sends its query.
    RebirthMsg::init();
    find<Button>("goldBody/leftPanel/downPanel/practice").setClick([] { RebirthMsg::C_Rebirth_Up(); });
    find<Button>("goldBody/rightPanel/exchange").setClick([] { RebirthMsg::C_Rebirth_Buy(); });
    find<Button>("goldBody/rightPanel/quickbuy").setClick(this, &RebirthPanel::onQuickBuy);
    find<Button>("goldBody/leftPanel/leftArrow").setClick(this, &RebirthPanel::onLeft);
    find<Button>("goldBody/leftPanel/rightArrow").setClick(this, &RebirthPanel::onRight);
    UISprite::playOn(find<Node>("goldBody/rightPanel/quickbuy"), "UI/Effect/10021");
    EventManager::AddListener(events::rebirthUpdateInfo, {this, &RebirthPanel::updateAttr});
    EventManager::AddListener(events::rebirthKarmaUpdate, {this, &RebirthPanel::updateKarma});
    EventManager::AddListener(events::reolePanelClose, {this, &RebirthPanel::showBuyButton});
    setArrows();
}

void RebirthPanel::onShow() {
    RebirthMsg::C_Rebirth_Query();
    // The exchange depends on the hero's level, which may have changed while the tab was hidden,
    // so it is drawn at once from stored figures instead of waiting for the reply.
    updateKarma();
}

void RebirthPanel::updateAttr() {
    const std::int64_t stage = RebirthModel::getClass();
    // Stage 0 means that nothing has been reached and has no row by design; only a positive stage
    // without a row is an error.
    const auto row = stage > 0 ? excel::Lunhui.find(static_cast<int>(stage)) : nullptr;
    if (stage > 0 && !row) {
        // The drawing of the last known stage stays.
        Log::error("samsara: no row for stage {}", stage);
        return;
    }
    stratumNum_ = stage;
    // At stage 0 the block further down that lights the spots is skipped, so the old lights are
    // put out here.
    if (!row) lightSpots(0);
    // This drops any look back at earlier realms: a push that arrives while realm 1 is on view
    // returns the player to the current one. Stage 0 is drawn as realm 1.
    groupId_ = nowGroupId_ = row ? row->groupId : 1;
    showRealm(nowGroupId_);
    find<Text>("goldBody/leftPanel/levelnumberText")
        .setText(row ? fmt::format("{}层", row->lv) : std::string());

    // The top is the sixth level of the sixth realm, taken from the row and not from the stage
    // number.
    const bool isTop = row && row->groupId == levelsPerRealm && row->lv == levelsPerRealm;
    Button& practice = find<Button>("goldBody/leftPanel/downPanel/practice");
    find<Text>("goldBody/leftPanel/downPanel/practice/practiceText").setText(isTop ? "已满级" : "修 炼");
    enableButton(practice, !isTop);

    if (row) {
        // Stages count on through the realms, six to each. Stage 4 lights 4 spots and stage 8
        // lights 8 % 6 = 2. Stage 12 gives 0, which stands for a full realm, so 6 are lit.
        const int level =
            stage <= levelsPerRealm ? static_cast<int>(stage) : static_cast<int>(stage % levelsPerRealm);
        lightSpots(level == 0 ? levelsPerRealm : level);
    }

    const auto next = excel::Lunhui.find(static_cast<int>(stage + 1));
    // Past the last stage there is no row, and the cost is shown as 0.
    const std::int64_t cost = next ? next->consume : 0;
    const std::int64_t karma = RebirthModel::getYeli();
    find<Text>("goldBody/leftPanel/downPanel/useyelinumberText").setText(cost);
    find<Text>("goldBody/leftPanel/downPanel/myyelinumberText").setText(sufficiency(karma, cost <= karma));

    const int job = PlayerManager::player().job;
    const Attack attack = attackOf(job);
    // The key joins class and stage. Without a row the bonuses read 0 and the attack range 0-0.
    const auto bonus = row ? excel::LunhuiAttr.find(lunhuiKey(job, stage)) : nullptr;
    find<Text>("goldBody/rightPanel/attr1")
        .setText(fmt::format("内功值   ：{}", bonus ? bonus->maxNeigong : 0));
    find<Text>("goldBody/rightPanel/attr2")
        .setText(fmt::format("{}：{}-{}", attack.name, bonus ? (*bonus).*attack.low : 0,
                             bonus ? (*bonus).*attack.high : 0));
    // At the top stage this finds nothing and the next bonuses are drawn as 0.
    const auto coming = excel::LunhuiAttr.find(lunhuiKey(job, stage + 1));
    // The next stage's attack under the same name as the current one's.
    find<Text>("goldBody/rightPanel/attr4Name").setText(fmt::format("{}：", attack.name));
    find<Text>("goldBody/rightPanel/attr3").setText(coming ? coming->maxNeigong : 0);
    find<Text>("goldBody/rightPanel/attr4")
        .setText(
            fmt::format("{}-{}", coming ? (*coming).*attack.low : 0, coming ? (*coming).*attack.high : 0));
    setArrows();
}

// The exchange row is chosen by the hero's character level, not by the samsara stage. A level
// without a row offers 0 karma for 0 money.
void RebirthPanel::updateKarma() {
    const int level = RecycleProxy::getLevel();
    const auto row = RebirthModel::getStratumInfo(level);
    showExchange(node(),
                 {"goldBody/rightPanel/promptText", "goldBody/rightPanel/oldLevel",
                  "goldBody/rightPanel/newLevel", "goldBody/rightPanel/exchangeyeliText",
                  "goldBody/rightPanel/usemoneyText", "业力"},
                 level, Define::rebirthPanel(), RebirthModel::getExchangeTime(), row ? row->yehuo : 0,
                 row ? row->bindmoney : 0);
}

void RebirthPanel::showRealm(int realm) {
    // Exactly one of the six realm pictures is on for a realm from 1 to 6; the others are switched
    // off in the same pass.
    for (int each = 1; each <= levelsPerRealm; ++each)
        find<Node>(fmt::format("goldBody/leftPanel/minPanel/shadowImg{}", each)).SetActive(each == realm);
}

// Gives back every light and then plays new ones on the first count spots, so the effects run in
// step. Going from 5 to 2 returns five and starts two; 0 only clears.
void RebirthPanel::lightSpots(int count) {
    for (int spot = 1; spot <= levelsPerRealm; ++spot) {
        Ref<UISprite>& light = lights_.at(static_cast<std::size_t>(spot - 1));
        // The reference is emptied as the sprite goes back to the pool, so that the next call
        // cannot return the same sprite twice.
        if (light) PoolManager::push(TYPE_UI_SPRITE, *std::exchange(light, {}));
        if (spot <= count)
            light = UISprite::playOn(find<Node>(fmt::format("goldBody/leftPanel/spot{}", spot)),
                                     "UI/Effect/10008");
    }
}

// With realm 3 reached, viewing 2 enables both arrows, viewing 3 only the left one and viewing 1
// only the right one.
void RebirthPanel::setArrows() {
    enableButton(find<Button>("goldBody/leftPanel/leftArrow"), groupId_ > 1);
    enableButton(find<Button>("goldBody/leftPanel/rightArrow"), groupId_ < nowGroupId_);
}

void RebirthPanel::onLeft() {
    if (groupId_ <= 1) return;
    --groupId_;
    showRealm(groupId_);
    find<Text>("goldBody/leftPanel/levelnumberText").setText("6阶");
    // To get beyond a realm all its levels must be done, so an earlier realm is drawn with all six
    // spots lit.
    lightSpots(levelsPerRealm);
    setArrows();
}

void RebirthPanel::onRight() {
    if (groupId_ >= nowGroupId_) return;
    ++groupId_;
    showRealm(groupId_);
    // The reached realm may be only partly done, so its level and spots are worked out again from
    // the model; the realms before it are drawn full.
    if (groupId_ == nowGroupId_)
        updateAttr();
    else {
        find<Text>("goldBody/leftPanel/levelnumberText").setText("6阶");
        lightSpots(levelsPerRealm);
    }
    setArrows();
}

void RebirthPanel::onQuickBuy() {
    ShortcutBuy::toggle(ShopModel::SHOP_REBIRTH, quickBuyAt, find<Node>("goldBody/rightPanel/quickbuy"));
}

// Runs when this tab hides and when the character window's close button is pressed, so the
// quick-buy button is there at the next showing.
void RebirthPanel::showBuyButton() {
    find<Node>("goldBody/rightPanel/quickbuy").SetActive(true);
}

} // namespace jade
