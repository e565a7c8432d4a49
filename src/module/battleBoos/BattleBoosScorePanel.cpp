/*
 * Draws the boss-score ladder, a set of pages with one dot per level, beside the trade of a
 * character level for score. onInit wires the buttons and listeners once, recovery sends the two
 * queries, and the listeners redraw from BattleBoosProxy. viewType is the page on show, with -1
 * for none, and viewMaxValue is the furthest page the arrows may reach. Glow effects are borrowed
 * from a pool, so hide has to give them back. clearData ends the panel's use by hiding it and
 * removing its listeners.
 */
#include "module/battleBoos/BattleBoosScorePanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosMsg.h"
#include "module/misc/Tip.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShortcutBuy.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

// The prefab's lines are numbered from 1 to this count; attributes past it are not drawn.
constexpr std::size_t attributeLines = 6;
constexpr auto enoughScore = "FFF3CDFF";
constexpr auto shortScore = "FE0000FF";
constexpr Vec2 quickBuyAt{320, -20};

std::string dotPath(int page, int dot) {
    return fmt::format("ladder/pages/page{}/{}", page, dot);
}

// Levels run on across pages, both numbers starting at 1. With ten dots a page, page 3 dot 2 would
// be level 22.
int nodeId(int page, int dot) {
    return (page - 1) * BattleBoosScorePanel::dotsAPage + dot;
}

} // namespace

void BattleBoosScorePanel::onInit() {
    find<Button>("ladder/left").setClick(this, [this] { turnPage(-1); });
    find<Button>("ladder/right").setClick(this, [this] { turnPage(1); });
    find<Button>("ladder/buyScore").setClick(this, &BattleBoosScorePanel::onBuyScore);
    find<Button>("convert/exchange").setClick(this, &BattleBoosScorePanel::onExchange);
    for (int page = 1; page <= typeMaxValue; ++page)
        for (int dot = 1; dot <= dotsAPage; ++dot) {
            // The handler is not told the page or dot, which works because updateBossScore shows
            // at most one promote button at a time.
            find<Button>(dotPath(page, dot) + "/promote").setClick(&BattleBoosMsg::C_PromoteScoreLv);
            find<Text>(dotPath(page, dot) + "/lv").setText(nodeId(page, dot));
        }
    EventManager::AddModuleListener(events::updateBossScore, {this, &BattleBoosScorePanel::updateBossScore});
    EventManager::AddModuleListener(events::updateBoosScoreChange,
                                    {this, &BattleBoosScorePanel::updateBoosScoreChange});
    EventManager::AddModuleListener(events::updateConvertData,
                                    {this, &BattleBoosScorePanel::updateConvertData});
    // Registering lets the proxy's clearData reach this panel when the hub closes, which is what
    // removes the listeners added above.
    BattleBoosProxy::addModelView(*this);
    hide();
}

// Only asks; the widgets stay blank until the listeners run. The show type has no meaning here and
// is ignored.
void BattleBoosScorePanel::recovery(std::optional<BoosShowType>) {
    BattleBoosMsg::C_BossConvertScoreInfo();
    BattleBoosMsg::C_BossScoreQuery();
}

void BattleBoosScorePanel::hide() {
    moveCompleteEffect(nullptr);
    // The map is emptied as its effects go back to the pool. Entries left behind would make
    // updateBossScore believe that those dots still glow.
    for (const auto& [id, effect] : std::exchange(enableEffects, {}))
        if (effect) PoolManager::push(TYPE_UI_SPRITE, *effect);
    // With no page chosen, the next score update opens the page of the current level again.
    viewType = -1;
    for (int page = 1; page <= typeMaxValue; ++page)
        find<Node>(fmt::format("ladder/pages/page{}", page)).SetActive(false);
    ShortcutBuy::hideIfShown();
    find<Text>("convert/oldLv").setText("");
    find<Text>("convert/newLv").setText("");
    find<Text>("convert/gain").setText("0");
    find<Text>("convert/cost").setText("0");
    find<Text>("convert/prompt").setText("");
}

// The event and handler pairs must mirror those in onInit; one left out would keep calling into
// this panel after it is gone.
void BattleBoosScorePanel::clearData() {
    hide();
    EventManager::RemoveModuleListener(events::updateBossScore,
                                       {this, &BattleBoosScorePanel::updateBossScore});
    EventManager::RemoveModuleListener(events::updateBoosScoreChange,
                                       {this, &BattleBoosScorePanel::updateBoosScoreChange});
    EventManager::RemoveModuleListener(events::updateConvertData,
                                       {this, &BattleBoosScorePanel::updateConvertData});
}

// Only the first level that the score covers may be bought, so later ones show as out of reach.
void BattleBoosScorePanel::updateBossScore() {
    if (!BattleBoosProxy::getBossScoreData()) return;
    const int current = BattleBoosProxy::getCurScoreType();
    Node* promotable = nullptr;
    for (int page = 1; page <= typeMaxValue; ++page) {
        // Stays true only if every dot of the page is reached.
        bool isFull = true;
        for (int dot = 1; dot <= dotsAPage; ++dot) {
            const int id = nodeId(page, dot);
            BoosScoreState state = BattleBoosProxy::getScoreState(id);
            // getScoreState can call several levels complete at once, so all but the lowest are
            // shown as normal.
            if (state == BoosScoreState::complete && promotable) state = BoosScoreState::normal;
            const std::string path = dotPath(page, dot);
            const bool isReached = state == BoosScoreState::enable;
            find<Node>(path + "/normal").SetActive(!isReached);
            find<Node>(path + "/enable").SetActive(isReached);
            Node& promote = find<Node>(path + "/promote");
            promote.SetActive(state == BoosScoreState::complete);
            if (state == BoosScoreState::complete) promotable = &promote;
            // This runs on every score event, so the check keeps a second effect from being
            // stacked on a dot that already glows.
            if (isReached && !enableEffects.contains(id))
                enableEffects[id] = UISprite::playOn(find<Node>(path + "/effect"), "UI/Effect/10007");
            isFull = isFull && isReached;
        }
        // A full page opens the next one: once page 2 is full the arrows reach page 3, never past
        // the last page. The limit is only raised here.
        if (isFull) viewMaxValue = std::max(viewMaxValue, std::min(page + 1, typeMaxValue));
        // When the current level completes its page, the next level to buy is on the following
        // page, so the view moves there, even if another page had been turned to.
        if (isFull && page == current && page != typeMaxValue) viewType = page + 1;
    }
    moveCompleteEffect(promotable);
    // Only when nothing is chosen yet, so that a redraw leaves a page turned to by hand in place.
    if (viewType == -1) viewType = current;
    showPage();
    drawScore();
    drawAttributes();
}

void BattleBoosScorePanel::updateBoosScoreChange() {
    if (!BattleBoosProxy::getBossScoreData()) return;
    drawScore();
    // A new score can bring a level within reach, so the dots and the promote button are worked
    // out again too.
    updateBossScore();
}

void BattleBoosScorePanel::updateConvertData() {
    // Both results are kept in members, because onExchange needs them later to allow the trade or
    // give the reason.
    std::tie(isConvert, dec) = BattleBoosProxy::isCanConvert();
    // No level will change, so old and new show the same one. There is no return here: a record
    // with a level still overwrites both below.
    if (!isConvert) {
        const int level = PlayerManager::player().level;
        find<Text>("convert/prompt").setText(dec);
        find<Text>("convert/oldLv").setText(level);
        find<Text>("convert/newLv").setText(level);
    }
    const BossConvertRecord* record = BattleBoosProxy::getBossScrorConvertData();
    // A curLv of 0 holds no trade to show, so the texts stay as they are.
    if (!record || record->curLv == 0) return;
    find<Text>("convert/oldLv").setText(record->curLv);
    find<Text>("convert/newLv").setText(record->nextLv);
    find<Text>("convert/gain").setText(BattleBoosProxy::getConvertGainVal());
    find<Text>("convert/cost").setText(BattleBoosProxy::getConvertExpend());
}

void BattleBoosScorePanel::drawScore() {
    const std::int64_t next = BattleBoosProxy::getNextScoreLv(), score = BattleBoosProxy::getCurScore();
    // A price of 0 means the top level. The comparison below then holds as well, so the score
    // there takes the colour for enough.
    find<Text>("ladder/nextScore").setText(next == 0 ? std::string("已满级") : fmt::to_string(next));
    find<Text>("ladder/score")
        .setText(fmt::format("<color=#{}>{}</color>", next <= score ? enoughScore : shortScore, score));
}

void BattleBoosScorePanel::drawAttributes() {
    const AttrLines lines = BattleBoosProxy::getScoreLvAttr();
    for (std::size_t i = 0; i < attributeLines; ++i) {
        Text& text = find<Text>(fmt::format("attrs/lines/{}", i + 1));
        text.SetActive(i < lines.size());
        if (i < lines.size()) text.setText(fmt::format("{}：{}", lines[i].name, lines[i].number));
    }
    // The bare start grants nothing, which the panel says rather than standing empty.
    find<Node>("attrs/none").SetActive(lines.empty());
}

void BattleBoosScorePanel::showPage() {
    for (int page = 1; page <= typeMaxValue; ++page)
        find<Node>(fmt::format("ladder/pages/page{}", page)).SetActive(page == viewType);
    find<Node>("ladder/left").SetActive(viewType > 1);
    // The -1 needs its own test, since it is below viewMaxValue and would show the arrow with no
    // page open.
    find<Node>("ladder/right").SetActive(viewType != -1 && viewType < viewMaxValue);
}

void BattleBoosScorePanel::turnPage(int by) {
    // Without this, the clamp would turn -1 into page 1 before any score has arrived.
    if (viewType == -1) return;
    viewType = std::clamp(viewType + by, 1, viewMaxValue);
    showPage();
}

/// The promote button's glow follows it to whichever level may be bought next.
void BattleBoosScorePanel::moveCompleteEffect(Node* button) {
    // No level can be bought, or the panel hides: the glow returns to the pool and the member is
    // emptied, so the next call starts a new one.
    if (!button) {
        if (const Ref<UISprite> effect = std::exchange(completeEffect, {}))
            PoolManager::push(TYPE_UI_SPRITE, *effect);
        return;
    }
    if (!completeEffect) {
        completeEffect = UISprite::playOn(*button, "UI/Effect/10006");
        return;
    }
    // The one glow is moved rather than replayed, and its position is reset so that it sits at the
    // origin of its new button.
    button->addChild(completeEffect->node());
    completeEffect->node().setPos(0, 0);
}

void BattleBoosScorePanel::onBuyScore() {
    ShopModel::setShortcutData({.mode = ShopModel::SHOP_BOSS_SCORE, .pos = quickBuyAt});
    ShortcutBuy::instance().show();
}

void BattleBoosScorePanel::onExchange() {
    // The answer dates from the last updateConvertData; a refusal shows its reason and sends
    // nothing.
    if (!isConvert) return Tip::show(dec);
    BattleBoosMsg::C_BossConvertScore();
}

} // namespace jade
