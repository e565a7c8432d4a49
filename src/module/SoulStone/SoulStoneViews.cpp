/*
 * Draws the soul-stone window from `SoulStoneProxy` and turns clicks into step requests through
 * `SoulStoneMsg`. A click first writes the chosen part or stone into the proxy and then raises
 * events; the listeners read the choice back from there, so that order matters. `SoulStoneBody`
 * settles the part, `SoulStoneActive` the stone within it, and `SoulStoneUp` redraws for that
 * pair. Their listeners are added in `onInit` and taken off by `clearEvent` when the hide event
 * comes. `SoulStoneAttachAttr` stands apart: it hears no event and fills its popup at the click
 * that opens it.
 */
#include "module/SoulStone/SoulStoneViews.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SoulStone/SoulStoneMsg.h"
#include "module/SoulStone/SoulStoneTables.h"
#include "module/misc/Tip.h"
#include "store/StoreEvents.h"
#include "utils/Text.h"

namespace jade {
namespace {

using Proxy = SoulStoneProxy;

constexpr Color upLabel{0.972408f, 0.819489f, 0.513651f, 1};
constexpr Color topLabel{0.686175f, 0.686175f, 0.686175f, 1};
// The format strings supply the "#", so these hold bare hex digits.
constexpr auto shortColour = "FF0000FF", enoughColour = "D9C78FFF";
constexpr auto reachedTitle = "00FF00FF", unreachedTitle = "FF0000FF";
constexpr auto reachedLine = "9D7C4AFF", unreachedLine = "575757ff";
constexpr float lineHeight = 25, titleGap = 10, popupMargin = 60;

/// The window's parts act only on a part that the model knows of.
std::optional<int> shownPart() {
    // Empty in two cases: the model has no data yet, or it has data but no part is chosen. Callers
    // treat both alike and do nothing.
    return Proxy::isExistData() ? Proxy::getViewId() : std::nullopt;
}

} // namespace

// SoulStoneView

void SoulStoneView::listenUntilHidden() {
    // Goes through `listen` too, so the hide listener is itself on the undo list and is removed
    // with the rest. `clearEvent` is virtual, so the call reaches the override in `SoulStoneUp`.
    listen(events::soulStoneClearEvent, {this, &SoulStoneView::clearEvent});
}

void SoulStoneView::clearEvent() {
    // The list is moved out before it runs, which leaves `undo_` empty: a second call removes
    // nothing twice.
    for (const auto& undo : std::exchange(undo_, {})) undo();
}

// SoulStoneBody

void SoulStoneBody::onInit() {
    // The lambda copies its part number, since the loop variable is gone by the time of a click.
    for (int part = 1; part <= Proxy::PART_COUNT; ++part)
        button(part).get<Button>().setClick(this, [this, part] { onBodyClick(part); });
    listen(events::soulStoneBodyUpdateView, {this, &SoulStoneBody::updateView});
    listen(events::soulStoneBodyUpdateUp, {this, &SoulStoneBody::updateUp});
    listenUntilHidden();
}

Node& SoulStoneBody::button(int part) const {
    return find<Node>(fmt::format("bodyList/body{}", part));
}

// Without data it returns before touching `firstEnter_`, so the opening choice of a part waits for
// the first draw that has data.
void SoulStoneBody::updateView() {
    if (!Proxy::isExistData()) return;
    for (int part = 1; part <= Proxy::PART_COUNT; ++part) {
        checkUnlock(part);
        updateUp(part);
    }
    // Reached with `firstEnter_` still set only if no part could advance. If parts 3 and 5 can,
    // `updateUp(3)` chooses 3 and clears the flag, part 5 then changes nothing, and this line is
    // skipped. The choice has to stand before `markShown` reads it.
    if (firstEnter_) Proxy::setViewId(Proxy::findNextBody());
    firstEnter_ = false;
    markShown();
    EventManager::Notify(events::soulStoneAttrUpdateViewData);
}

void SoulStoneBody::checkUnlock(int part) {
    const bool isOpen = Proxy::isUnlockBody(part);
    const auto cap = excel::SoulStoneCap.at(part);
    // Keeps the lock text for `onBodyClick`, which tells an open part from a closed one by whether
    // a text is present.
    bodyStates_[part] = isOpen ? std::nullopt : std::optional(cap->capDec);
    Node& body = button(part);
    body.find<Node>("lock").SetActive(!isOpen);
    body.find<Node>("progress").SetActive(isOpen);
    body.find<Node>("txtLevel").SetActive(isOpen);
    // A closed part leaves here with its old level and fill untouched, as the nodes that carry
    // them have just been hidden.
    if (!isOpen) return body.find<Text>("txtLock").setText(cap->capDec);
    const std::int64_t total = Proxy::getLvTotal(part);
    body.find<Text>("txtLevel").setText(total > 0 ? numberText(total) : "");
    body.find<Text>("txtLock").setText("");
    // The cast keeps the fraction; between whole numbers, a total below the maximum would divide
    // to 0 and the bar would stay empty until full.
    body.find<Image>("progress/fill").setFillAmount(static_cast<double>(total) / Proxy::MAX_PART_LV);
}

// Runs for each part in a full draw, and for a single part when `SoulStoneActive` has redrawn its
// stones. After the first full draw it changes the marker alone and no longer moves the choice.
void SoulStoneBody::updateUp(int part) {
    const bool canAdvance = Proxy::isExistBodyUp(part);
    button(part).find<Node>("red").SetActive(canAdvance);
    if (firstEnter_ && canAdvance) {
        Proxy::setViewId(part);
        firstEnter_ = false;
    }
}

// A click before the first draw finds no state and is ignored. A closed part answers with its lock
// text, and the part already on show needs no redraw.
void SoulStoneBody::onBodyClick(int part) {
    const auto state = bodyStates_.find(part);
    if (state == bodyStates_.end()) return;
    if (state->second) return Tip::show(*state->second + "开放");
    if (Proxy::getViewId() == part) return;
    Proxy::setViewId(part);
    // A starting value. When the part differs from the last one `SoulStoneActive` drew, the event
    // below makes it put its own pick here instead.
    Proxy::setViewStoneId(1);
    EventManager::Notify(events::soulStoneActiveUpdateView);
    EventManager::Notify(events::soulStoneUpUpdateViewData);
    EventManager::Notify(events::soulStoneAttrUpdateViewData);
    markShown();
}

void SoulStoneBody::markShown() {
    for (int part = 1; part <= Proxy::PART_COUNT; ++part)
        button(part).find<Node>("imgSelect").SetActive(Proxy::getViewId() == part);
}

// SoulStoneActive

void SoulStoneActive::onInit() {
    for (int type = 1; type <= Proxy::STONE_TYPES; ++type) {
        button(type).get<Button>().setClick(this, [this, type] { onStoneClick(type); });
        // The stone selects itself for viewing, while the button inside it also sends the request
        // to activate.
        button(type).find<Button>("btnActive").setClick(this, [this, type] { onActiveClick(type); });
    }
    listen(events::soulStoneActiveUpdateView, {this, &SoulStoneActive::updateView});
    listen(events::soulStoneGotoNextStone, {this, &SoulStoneActive::gotoNextStone});
    listenUntilHidden();
}

Node& SoulStoneActive::button(int type) const {
    return find<Node>(fmt::format("stoneView/stone{}", type));
}

void SoulStoneActive::updateView() {
    const std::optional<int> part = shownPart();
    if (!part) return;
    // Cleared before the loop because `updateStone` fills it only while empty, so the lowest stone
    // number that qualifies wins.
    viewStone_.reset();
    for (int type = 1; type <= Proxy::STONE_TYPES; ++type) updateStone(*part, type);
    // A full part has nothing left to pick, and shows its last stone.
    const int picked = Proxy::isMaxLv(*part) ? Proxy::STONE_TYPES : viewStone_.value_or(1);
    // The pick is applied only when the part has changed, or at the first draw, when `lastViewId_`
    // is empty. With stone 4 chosen, a bag change redraws the same part and leaves 4 chosen, even
    // if `viewStone_` came out as 2.
    if (part != lastViewId_) {
        Proxy::setViewStoneId(picked);
        EventManager::Notify(events::soulStoneQuickBuyUpdateView);
    }
    // Raised after the stone is set, because `SoulStoneUp` reads the stone from the proxy.
    EventManager::Notify(events::soulStoneUpUpdateViewData);
    markShown();
    EventManager::Notify(events::soulStoneBodyUpdateUp, *part);
    lastViewId_ = part;
}

void SoulStoneActive::updateStone(int part, int type) {
    const Proxy::StoneState state = Proxy::getActiveStoneState(part, type);
    // Remembered for `onStoneClick`, which ignores a stone that has not been drawn.
    stoneStates_[type] = state;
    const std::int64_t level = Proxy::getLevel(part, type);
    const std::int64_t key = Proxy::getOnlyKey(part, type, level);
    Node& stone = button(type);
    stone.find<Node>("lock").SetActive(state == Proxy::LOCKED);
    stone.find<Node>("imgActive").SetActive(state == Proxy::CAN_ACTIVATE);
    stone.find<Node>("btnActive").SetActive(state == Proxy::CAN_ACTIVATE);
    stone.find<Text>("txtLevel")
        .setText(fmt::format("{}级{}", level, Proxy::getBastAttr(part, type, level).name));

    // The marker needs enough material; the pick does not. Say stone 1 is activated but not in
    // turn, stone 2 is in turn but short of material, and stone 3 can be activated with material
    // at hand: `viewStone_` becomes 2, while only stone 3 is marked.
    bool marked = false;
    if (state == Proxy::ACTIVATED) {
        const bool hasTurn = Proxy::checkFrontId(part, type, level);
        marked = hasTurn && Proxy::checkNeedProp(key).enough;
        if (!viewStone_ && hasTurn) viewStone_ = type;
    } else if (state == Proxy::CAN_ACTIVATE) {
        marked = Proxy::checkNeedProp(key).enough;
        if (!viewStone_) viewStone_ = type;
    }
    stone.find<Node>("red").SetActive(marked);
}

void SoulStoneActive::onStoneClick(int type, bool fromNext) {
    const auto state = stoneStates_.find(type);
    if (state == stoneStates_.end()) return;
    // The tip does not end the click: a stone that is not activated yet can still be chosen and
    // looked at.
    if (!fromNext && state->second != Proxy::ACTIVATED) Tip::show("暂未解锁!");
    if (Proxy::getViewStoneId() == type) return;
    show(type);
}

// Sends the request and selects the stone at once. The stone's state is not changed here; it is
// read from the model at the next `updateView`.
void SoulStoneActive::onActiveClick(int type) {
    const std::optional<int> part = shownPart();
    if (!part) return;
    SoulStoneMsg::C_SoulStoneUp(*part, type);
    show(type);
}

void SoulStoneActive::gotoNextStone() {
    // Stones count from 1, so the remainder is taken before adding 1. With five stones, 4 gives 4
    // % 5 + 1 = 5, and 5 gives 5 % 5 + 1 = 1, back to the first.
    onStoneClick(Proxy::getViewStoneId() % Proxy::STONE_TYPES + 1, true);
}

// The proxy is written first, since `SoulStoneUp` and `markShown` both read the stone from it.
void SoulStoneActive::show(int type) {
    Proxy::setViewStoneId(type);
    EventManager::Notify(events::soulStoneUpUpdateViewData);
    markShown();
    EventManager::Notify(events::soulStoneQuickBuyUpdateView);
}

void SoulStoneActive::markShown() {
    for (int type = 1; type <= Proxy::STONE_TYPES; ++type)
        button(type).find<Node>("imgSelect").SetActive(Proxy::getViewStoneId() == type);
}

// SoulStoneUp

void SoulStoneUp::onInit() {
    find<Button>("upView/btnUp").setClick(this, &SoulStoneUp::onStoneUpClick);
    find<Button>("upView/btnMax").setClick([] { Tip::show("已达魂石最高级！"); });
    listen(events::soulStoneUpUpdateViewData, {this, &SoulStoneUp::updateViewData});
    listen(events::soulStonePlayEffect, {this, &SoulStoneUp::playEffect});
    listen(events::BagChangeNotify, {this, &SoulStoneUp::onBagChange});
    listenUntilHidden();
}

void SoulStoneUp::updateViewData() {
    const std::optional<int> part = shownPart();
    if (!part) return;
    const int type = Proxy::getViewStoneId();
    const std::int64_t level = Proxy::getLevel(*part, type);
    const std::string_view stoneName = Proxy::getStoneName(type);
    const Proxy::AttrText now = Proxy::getBastAttr(*part, type, level);
    find<Text>("upView/now/txtLevel").setText(level);
    find<Text>("upView/now/txtName").setText(stoneName);
    find<Text>("upView/nowAttr/txtAttrName").setText(now.name + "：");
    find<Text>("upView/nowAttr/txtAttrValue").setText(now.value);

    // Empty at the highest level. The right-hand column then shows the top-level notice, and
    // `value_or(now)` repeats the present attribute there.
    const std::optional<Proxy::AttrText> next = Proxy::getNextAttr(*part, type, level);
    find<Text>("upView/next/txtLevel").setText(next ? numberText(level + 1) : "已达魂石最高级");
    find<Text>("upView/next/txtLv").setText(next ? "级" : "");
    find<Text>("upView/next/txtName").setText(next ? stoneName : "");
    find<Text>("upView/nextAttr/txtAttrName").setText(next.value_or(now).name + "：");
    find<Text>("upView/nextAttr/txtAttrValue").setText(next.value_or(now).value);

    // At the top `btnUp` goes out of use and `btnMax` appears, whose click only shows a tip.
    const bool isTop = !next;
    Button& up = find<Button>("upView/btnUp");
    up.setDisable(isTop);
    up.interactable = !isTop;
    find<Text>("upView/btnUp/Text").setColor(isTop ? topLabel : upLabel);
    find<Node>("upView/btnMax").SetActive(isTop);

    // The cost is keyed by the present level, so it is the price of leaving this level rather than
    // of the one after.
    const Proxy::NeedProp need = Proxy::checkNeedProp(Proxy::getOnlyKey(*part, type, level));
    // Holding exactly what is needed counts as enough: 5 held of 5 takes `enoughColour`, 4 of 5
    // takes `shortColour`.
    find<Text>("upView/consume/txtHave")
        .setText(fillFormat("<color=#%s>%s</color>", need.held < need.needed ? shortColour : enoughColour,
                            need.held));
    find<Text>("upView/consume/txtNeed").setText(need.needed);
    find<Text>("upView/consume/txtMaterial").setText(need.name);
}

void SoulStoneUp::onBagChange() {
    updateViewData();
    // The parts are redrawn before the stones: on a first draw `SoulStoneBody` chooses the part
    // that `SoulStoneActive` then reads.
    EventManager::Notify(events::soulStoneBodyUpdateView);
    EventManager::Notify(events::soulStoneActiveUpdateView);
}

void SoulStoneUp::onStoneUpClick() {
    if (const std::optional<int> part = shownPart())
        SoulStoneMsg::C_SoulStoneUp(*part, Proxy::getViewStoneId());
}

bool SoulStoneUp::isPlaying() const {
    // A set `effect_` is not enough, as nothing here clears it when an effect ends. The sprite
    // counts as playing only while it still hangs under the effect node.
    return effect_ && effect_->node().parent() == find("stoneView/effectNode");
}

void SoulStoneUp::playEffect(bool activated) {
    // A call during a running effect is dropped, so two steps in quick succession show one effect.
    if (isPlaying()) return;
    effect_ = UISprite::playOn(find<Node>("stoneView/effectNode"),
                               activated ? "UI/Effect/10067" : "UI/Effect/10055", 1.0, true);
}

void SoulStoneUp::clearEvent() {
    // Listening stops first, so no event can start a new effect during the clean-up. The sprite is
    // pushed to the pool only if it still hangs here; one that has left the node is no longer this
    // part's to give back. The reference goes last, because `isPlaying` needs it.
    SoulStoneView::clearEvent();
    if (isPlaying()) PoolManager::push(TYPE_UI_SPRITE, *effect_);
    effect_ = {};
}

// SoulStoneAttr

void SoulStoneAttr::onInit() {
    listen(events::soulStoneAttrUpdateViewData, {this, &SoulStoneAttr::updateViewData});
    listenUntilHidden();
}

// Goes by stone type alone, so the part on show does not affect these lines.
void SoulStoneAttr::updateViewData() {
    if (!Proxy::isExistData()) return;
    for (int type = 1; type <= Proxy::STONE_TYPES; ++type) {
        const Proxy::AttrText total = Proxy::getAttachAttr(type);
        Node& line = find<Node>(fmt::format("attrView/line{}", type));
        line.find<Text>("txtName").setText(total.name);
        line.find<Text>("txtValue").setText(total.value);
    }
}

// SoulStoneAttachAttr

void SoulStoneAttachAttr::onInit() {
    find<Button>("stoneView/btnAttach").setClick(this, &SoulStoneAttachAttr::onAttachAttrClick);
    texts_ = RowList(find<Node>("attachView/lines/line"));
    float y = 0;
    for (const auto& [tier, row] : Proxy::getAttachConfig()) {
        if (!lines_.empty()) y -= titleGap;
        // Each call adds one text and one `Line`, so the two lists keep the same length and order.
        // `fill` pairs them by index and depends on that.
        const auto place = [&](int type) {
            texts_.add().setPos(0, y);
            lines_.push_back({tier, type});
            y -= lineHeight;
        };
        place(0);
        // A type for which the tier gives nothing has an empty value and takes up no line.
        for (int type = 1; type <= Proxy::STONE_TYPES; ++type)
            if (!Proxy::getTotalLvAttachAttr(tier, type).value.empty()) place(type);
    }
    // `y` runs downwards from 0, so its negative is the height used. A tier with two bonuses
    // stands at 0, -25 and -50 and leaves `y` at -75. A second tier with one bonus has its title
    // at -85 and its bonus at -110, leaving -135, so the height is 135 + 60 = 195.
    find<Node>("attachView").setSize(330, -y + popupMargin);
}

void SoulStoneAttachAttr::onAttachAttrClick() {
    if (!Proxy::isExistData()) return;
    find<Node>("attachView").SetActive(true);
    // Filled at each opening, because the total may have grown since the lines were laid out.
    fill();
    UIManager::startAnyClick({this, &SoulStoneAttachAttr::hidePopup});
}

void SoulStoneAttachAttr::fill() {
    const std::int64_t total = Proxy::getAllLvTotal();
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const Line& line = lines_[index];
        const auto row = Proxy::getAttachConfig().find(line.tier);
        if (!row) continue;
        // Meeting the level exactly reaches the tier: with 50 needed, a total of 50 shows "50/50"
        // in `reachedTitle`, and 49 shows "49/50" in `unreachedTitle`.
        const bool reached = row->needLv <= total;
        Text& text = texts_.at(index).get<Text>();
        if (line.type == 0) {
            text.setText(fillFormat("魂石总等级：%s级（<color=#%s>%s</color>）", row->needLv,
                                    reached ? reachedTitle : unreachedTitle,
                                    fmt::format("{}/{}", total, row->needLv)));
        } else {
            const Proxy::AttrText value = Proxy::getTotalLvAttachAttr(line.tier, line.type);
            text.setText(fillFormat("<color=#%s>%s：%s</color>", reached ? reachedLine : unreachedLine,
                                    value.name, value.value));
        }
    }
}

void SoulStoneAttachAttr::hidePopup() {
    find<Node>("attachView").SetActive(false);
}

} // namespace jade
