/*
 * Runs the skill slots from press to cast. A press on a filled slot starts the aim stick, a drag
 * feeds it, and the release decides whether the skill is cast at a point or on a locked target, or
 * whether the skill setting opens for an empty slot. The bar also passes skills, buffs and
 * cool-downs on to its slots, turns between the two pages, and slides up and down. Slot numbers
 * run from 1 throughout, and slot() turns them into positions in the vector.
 */
#include "module/mainUI/SkillBar.h"

#include "component/Widgets.h"
#include "engine/core/Failure.h"
#include "engine/ui/Eventer.h"
#include "manager/AudioManager.h"
#include "module/mainUI/AimStick.h"
#include "module/mainUI/SkillSlot.h"
#include "module/mainUI/Steering.h"
#include "module/rolePanel/RolePanel.h"
#include "scene/CrosshairArea.h"
#include "scene/GameInput.h"
#include "scene/GameScene.h"
#include "utils/Text.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

#include <cmath>

namespace jade {

namespace {

constexpr int slotsPerPage = 4, slotCount = 2 * slotsPerPage;
constexpr double slideSeconds = 0.3, pageTurnSeconds = 0.3;
constexpr float shieldedRaise = 100;
constexpr float pageSwipeDistance = 40;

} // namespace

void SkillBar::Awake() {
    aim_ = node().addComponent<AimStick>();
    for (Node* button : find<Node>("skill/icons").children()) {
        slots_.emplace_back(button->addComponent<SkillSlot>());
        // Taken after the slot is added, so the first button gets number 1.
        const int index = int(slots_.size());
        Eventer::add(*button, Eventer::PointerDown, {this, &SkillBar::onPress, index});
        Eventer::add(*button, Eventer::BeginDrag, {this, &SkillBar::onPress, index});
        Eventer::add(*button, Eventer::Drag, {aim_.get(), &AimStick::drag});
        Eventer::add(*button, Eventer::PointerUp, {this, &SkillBar::onRelease, index});
    }
    // Paging addresses slots 1 to 8 by number, so the icons' node must have exactly that many
    // children.
    ensure(std::ssize(slots_) == slotCount, "the skill bar needs eight slots");

    Button& pageSwitch = find<Button>("btnMoreSkill");
    pageSwitch.setClick(this, &SkillBar::onMoreSkill);
    // The home position is read before any raise, since setRaise adds its offset to it each time.
    pageSwitchHome_ = pageSwitch.node().anchoredPosition();
    Eventer::add(find<Node>("skill/swipe"), Eventer::PointerUp, {this, &SkillBar::onSwipe});
    // The page flag starts as false, so this first turn shows page one and hides slots 5 to 8.
    onMoreSkill();
}

SkillSlot& SkillBar::slot(int index) const {
    return *slots_.at(std::size_t(index - 1));
}

SkillSlot* SkillBar::firstSlotOf(std::int64_t skillID) const {
    for (const auto& slot : slots_)
        if (slot->holds(skillID)) return slot.get();
    return nullptr;
}

void SkillBar::setSkills(const server::skillQuick& bar) {
    hasQuickBar_ = true;
    // Slots beyond the server's list are given skill 0 and become empty.
    for (std::size_t index = 0; index < slots_.size(); ++index)
        slots_[index]->setSkill(index < bar.skill.size() ? bar.skill[index].id : 0);
    // A glow depends on the slot's skill as well as on the buffs, so a change of either redraws
    // it.
    showBuffGlows();
}

void SkillBar::setBuffs(std::vector<std::int64_t> buffIds) {
    buffIds_ = std::move(buffIds);
    showBuffGlows();
}

void SkillBar::showBuffGlows() {
    for (const auto& slot : slots_) slot->showBuffGlow(buffIds_);
}

void SkillBar::skillCd(std::int64_t skillID, double leftTime) {
    for (const auto& slot : slots_)
        if (slot->holds(skillID)) slot->startCoolDown(leftTime);
}

void SkillBar::hideSkillIcon(std::int64_t skillID) {
    if (SkillSlot* slot = firstSlotOf(skillID)) slot->hideIcon();
}

void SkillBar::flyToQuick(const Node& src, std::int64_t skillID) {
    if (SkillSlot* slot = firstSlotOf(skillID)) slot->flyIconFrom(src);
}

void SkillBar::onMoreSkill() {
    isFirstPage_ = !isFirstPage_;
    // A slot shows when its half matches the page: on page two the flag is false, slot 5 is not
    // within the first four, and the two equal values show it.
    for (int index = 1; index <= slotCount; ++index)
        slot(index).SetActive((index <= slotsPerPage) == isFirstPage_);
    find<Node>("btnMoreSkill/btnMoreSkillNum1").SetActive(isFirstPage_);
    find<Node>("btnMoreSkill/btnMoreSkillNum2").SetActive(!isFirstPage_);
    if (node().isShown()) AudioManager::playSystem("skillChange");
    // The arrow's present angle is bound as the start, and the tween adds half a turn to it.
    Tweener::add(pageTurnSeconds, {this, &SkillBar::turnArrow, find<Node>("btnMoreSkill/rotate").getRotate()},
                 nullptr, Tweener::QUAD_EASE_IN_OUT);
}

void SkillBar::turnArrow(float from, float progress) {
    find<Node>("btnMoreSkill/rotate").setRotate(from + 180 * progress);
}

void SkillBar::onSwipe(const Pointer& pointer) {
    // With only two pages the direction does not matter; any release more than 40 from its start
    // turns the page.
    if (glm::length(pointer.travel()) > pageSwipeDistance) onMoreSkill();
}

void SkillBar::onPress(int index, const Pointer& pointer) {
    if (slot(index).skillId() != 0) aim_->press(slot(index), slot(index).skillId(), pointer);
}

void SkillBar::onRelease(int index, const Pointer& pointer) {
    // The stick is released before anything else is decided, for empty slots too.
    const bool isWanted = aim_->release(pointer);
    // An empty slot never started an aim, so its release counts as a click whatever the stick
    // answers.
    if (isWanted || slot(index).skillId() == 0) onSkill(index);
}

void SkillBar::onSkill(int index) {
    // Until the server's bar arrives all slots look empty, and a press would wrongly lead to the
    // skill setting.
    if (!hasQuickBar_) return;
    if (slot(index).skillId() == 0) return RolePanel::showSkillSetting(index);
    cast(slot(index).skillId());
    slot(index).flash();
}

void SkillBar::cast(std::int64_t skillID) {
    // The guard runs first and records the press, so one without a hero still counts against the
    // next.
    if (!Steering::passesDoublePressGuard(lastCastTime_) || !GameScene::hero()) return;
    // With a target point the skill is aimed at that spot in whole coordinates; without one the
    // server gets only the skill.
    if (const auto point = CrosshairArea::takeTargetPoint())
        Msg::skillUse(skillID, floored(point->x), floored(point->y), 0);
    else
        Msg::skillLock(skillID);
    GameInput::instance().onUseSkill();
}

void SkillBar::slide() {
    isRaised_ = !isRaised_;
    // The end is the full raise minus the start: going up runs from 0 to 75, going home from 75 to
    // 0.
    const float from = isRaised_ ? 0 : telescopicNum_;
    Tweener::add(slideSeconds, {this, &SkillBar::moveBetween, from, telescopicNum_ - from}, nullptr,
                 Tweener::QUAD_EASE_IN_OUT);
}

void SkillBar::raiseAtOnce() {
    // A slide still running would overwrite the raise on its next step.
    Tweener::remove(this, &SkillBar::moveBetween);
    isRaised_ = true;
    setRaise(telescopicNum_);
}

void SkillBar::shield() {
    // slide reads this height too, so later slides also go to 100.
    telescopicNum_ = shieldedRaise;
    raiseAtOnce();
}

void SkillBar::moveBetween(float from, float to, float progress) {
    setRaise(std::lerp(from, to, progress));
}

void SkillBar::setRaise(float raise) {
    find<Node>("skill").setPos(0, raise);
    find<Node>("btnMoreSkill").setAnchoredPosition(pageSwitchHome_ + Vec2(0, raise));
}

} // namespace jade
