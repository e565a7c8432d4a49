/*
 * Shows the worn ring beside the next one, with the forge cost and the stars, and sends the forge
 * request from its button. `onInit` binds the clicks, `onShow` starts listening and redraws, and
 * `clearData` stops listening. The draw methods store the ids of what they put on screen, and the
 * clicks open item tips from those ids. A change in the bag redraws the two cost lines alone; the
 * rest follows `updateInfo`.
 */
#include "module/SpecialRing/SpecialRingAttr.h"

#include "component/QualityColor.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/common/TipDecPanel.h"
#include "store/BagManager.h"
#include "store/StoreEvents.h"

namespace jade {
namespace {

constexpr int starCount = 10;
/// The star of a finished chain.
constexpr int chainComplete = 999;

// An empty id means that nothing is drawn at that place, so the click does nothing.
void openTips(const std::string& id) {
    if (!id.empty()) ItemPanel::open({.itemData = makeItem({.id = id})});
}

/// One line a attribute, "name:value".
std::string attributeText(const std::string& id) {
    std::string text;
    for (const AttrLine& line : BagManager::itemTipStr(*makeItem({.id = id}))) {
        // The break goes before each line but the first, so the text has no blank line at its end.
        if (!text.empty()) text += '\n';
        text += fmt::format("{}:{}", line.name, line.number);
    }
    return text;
}

/// "特戒精华(<color=#00FF00FF>60</color>/60)": what is held against what is needed.
std::string costText(std::string_view itemId, std::int64_t held, std::int64_t need) {
    // An unknown item leaves the name blank but still shows the numbers.
    const auto item = BagManager::getItemDataById(itemId);
    // Holding exactly the amount counts as enough: 60 of 60 is green, 59 of 60 is red.
    const std::string_view colour = need <= held ? QualityColor::green : QualityColor::red;
    return fmt::format("{}(<color=#{}>{}</color>/{})", item ? item->name : "", colour, held, need);
}

} // namespace

void SpecialRingAttr::onInit() {
    find<Button>("upSteps").setClick([] { SpecialRingController::C_RingForge(); });
    find<Button>("Help").setClick(this, &SpecialRingAttr::onHelpClick);
    // The lambdas capture `this` and read the id at the click, so they follow later redraws; a
    // captured copy would keep the id from the time of `onInit`.
    find<Button>("nowRing/imgIcon").setClick(this, [this] { openTips(nowId_); });
    find<Button>("nextRing/imgIcon").setClick(this, [this] { openTips(nextId_); });
    find<Button>("txtElite").setClick(this, [this] { openTips(eliteId_); });
    find<Button>("txtDebris").setClick(this, [this] { openTips(debrisId_); });
}

void SpecialRingAttr::onShow() {
    // The flag is set and tested in one step, so showing the view twice without `clearData`
    // between does not add the listeners twice. The redraw below runs either way, since the model
    // may have changed while nothing was listening.
    if (!std::exchange(isListening_, true)) {
        EventManager::AddModuleListener(events::specialRingAttrUpdateInfo,
                                        {this, &SpecialRingAttr::updateInfo});
        EventManager::AddModuleListener(events::specialRingAttrUpFilled,
                                        {this, &SpecialRingAttr::updateCost});
        EventManager::AddModuleListener(events::BagChangeNotify, {this, &SpecialRingAttr::updateCost});
        EventManager::AddModuleListener(events::specialRingAttrPlayEff, {this, &SpecialRingAttr::playEff});
    }
    updateInfo();
}

// Has to name the same pairs of event and method as `onShow`: a listener added there and left out
// here would go on being called after the view is closed. A repeated call returns at the flag.
void SpecialRingAttr::clearData() {
    if (!std::exchange(isListening_, false)) return;
    EventManager::RemoveModuleListener(events::specialRingAttrUpdateInfo,
                                       {this, &SpecialRingAttr::updateInfo});
    EventManager::RemoveModuleListener(events::specialRingAttrUpFilled, {this, &SpecialRingAttr::updateCost});
    EventManager::RemoveModuleListener(events::BagChangeNotify, {this, &SpecialRingAttr::updateCost});
    EventManager::RemoveModuleListener(events::specialRingAttrPlayEff, {this, &SpecialRingAttr::playEff});
}

void SpecialRingAttr::updateInfo() {
    drawCurrent();
    drawNext();
    updateCost();
    drawStars();
}

void SpecialRingAttr::drawCurrent() {
    const auto& ringId = SpecialRingModel::getRingId();
    const auto ring = ringId ? SpecialRingModel::getEquip(*ringId) : nullptr;
    // Stays empty both when no ring is worn and when the worn id has no item row, so the icon's
    // click opens nothing in either case.
    nowId_ = ring ? *ringId : "";
    drawRing(find<Node>("nowRing"), nowId_, ring);
    // Where the icon would stand, so that the part does not look as if the ring failed to load.
    find<Node>("nowRing/txtNone").SetActive(!ring);
}

void SpecialRingAttr::drawNext() {
    // An empty next id means the end of the chain only while a ring is worn; with none worn,
    // `getNextEquip` is asked all the same. At the end `txtEnd` shows. A next ring without an item
    // row leaves both the notice and the icon hidden.
    const auto next = SpecialRingModel::getRingId() && SpecialRingModel::getNextRingId().empty()
                          ? std::nullopt
                          : SpecialRingModel::getNextEquip();
    const auto ring = next ? next->second : nullptr;
    nextId_ = ring ? next->first : "";
    find<Node>("nextRing/txtEnd").SetActive(!next);
    drawRing(find<Node>("nextRing"), nextId_, ring);
}

void SpecialRingAttr::drawRing(Node& part, const std::string& id, const RowPtr<ItemRow>& ring) {
    auto& icon = part.find<Image>("imgIcon");
    auto& quality = part.find<Image>("imgQuality");
    // Visibility and text are set before the early return, so that nothing of an earlier ring
    // stays on screen when there is none to draw.
    icon.SetActive(bool(ring));
    quality.SetActive(bool(ring));
    part.find<Text>("txtAttr").setText(ring ? attributeText(id) : "");
    if (!ring) return;
    icon.setUrl(ring->iconPath());
    quality.setUrl(fmt::format("UI/Common/quality{}", static_cast<int>(ring->quality)));
}

void SpecialRingAttr::updateCost() {
    const auto& ringId = SpecialRingModel::getRingId();
    const auto cost =
        SpecialRingModel::getSpecialRingCfg(ringId ? *ringId : SpecialRingModel::getCfgInitialId());
    eliteId_ = cost ? cost->consume_id2 : "";
    debrisId_ = cost ? cost->consume_id1 : "";
    // The two amounts have different sources: elite is counted by the ring model, debris by the
    // bag. Fields ending in 2 belong to the elite line and those ending in 1 to the debris line.
    find<Text>("txtElite/Text")
        .setText(cost ? costText(eliteId_, SpecialRingModel::getRingElite(), cost->consume_num2) : "");
    find<Text>("txtDebris/Text")
        .setText(cost ? costText(debrisId_, BagManager::getPropExistTotal(debrisId_), cost->consume_num1)
                      : "");
}

void SpecialRingAttr::drawStars() {
    const int star = SpecialRingModel::getStarLv();
    // Star 3 leaves images 1 to 3 lit and greys 4 to 10. The value for a finished chain, 999, is
    // above all ten and lights the whole row.
    for (int each = 1; each <= starCount; ++each)
        find<Image>(fmt::format("starRow/{}", each)).grey = star < each;
    // At 0 or 10 stars the button offers the move to a new tier; at 1 to 9, and at 999, it keeps
    // the ordinary upgrade label.
    const bool isNewTier = star < chainComplete && (star == 0 || star == starCount);
    find<Text>("upSteps/Text").setText(isNewTier ? "立即进阶" : "立即升级");
}

void SpecialRingAttr::onHelpClick() {
    TipDecPanel::instance().viewDec(350, SpecialRingModel::getSpecialRingInfoDec(), find<Node>("Help"));
}

void SpecialRingAttr::playEff() {
    UISprite::playOn(node(), "UI/Effect/10055", 2, true);
    // Put together by hand instead of through `playOn`, because this effect needs its own offset
    // and scale within the star row.
    UISprite& stars = UISprite::create();
    find<Node>("starRow").addChild(stars);
    stars.node().setPos(80, 0);
    stars.node().setScale(0.8f);
    stars.load("UI/Effect/10035", 1, true);
}

} // namespace jade
