/*
 * Draws one skill slot: its icon, cool-down sweep, buff glow and the flight of a new icon into
 * place. The stored skill id decides what the slot answers to, and 0 matches no skill.
 */
#include "module/mainUI/SkillSlot.h"

#include "common/SkillTables.h"
#include "component/FlyTo.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "utils/Tweener.h"

#include <algorithm>

namespace jade {

namespace {

struct BuffGlow {
    std::int64_t buffId, skillId;
    std::string_view effect;
};

// Skill 24 glows during buff 300, and skill 26 during buff 301.
constexpr BuffGlow buffGlows[]{{300, 24, "UI/Effect/10059"}, {301, 26, "UI/Effect/10060"}};

} // namespace

void SkillSlot::Awake() {
    icon_ = find<Image>("icon");
    coolDown_ = find<Image>("cd");
}

void SkillSlot::setSkill(std::int64_t skillId) {
    const auto row = skillId != 0 ? excel::skill::Skill.findOrLog(skillId) : nullptr;
    skillId_ = row ? skillId : 0;
    icon_->SetActive(bool(row));
    if (!row) return;
    iconPath_ = row->iconPath();
    icon_->setUrl(iconPath_);
    icon_->grey = false;
}

void SkillSlot::showBuffGlow(std::span<const std::int64_t> buffIds) {
    // The old glow leaves the member before it goes back to the pool, so the slot keeps no hold on
    // a sprite that may be reused.
    if (const auto old = std::exchange(glow_, nullptr)) PoolManager::push(TYPE_UI_SPRITE, *old);
    // The table's skills differ, so at most one entry matches and one glow is enough.
    for (const BuffGlow& glow : buffGlows)
        if (holds(glow.skillId) && std::ranges::count(buffIds, glow.buffId) > 0)
            glow_ = UISprite::playOn(node(), glow.effect);
}

void SkillSlot::startCoolDown(double seconds) {
    icon_->grey = true;
    coolDown_->setFillAmount(1);
    // The sweep shrinks from full to nothing, and its end gives the icon its colour back.
    Tweener::add(seconds, {this, &SkillSlot::sweep}, {this, [this] { icon_->grey = false; }});
}

void SkillSlot::sweep(float progress) {
    coolDown_->setFillAmount(1 - progress);
}

void SkillSlot::flash() {
    UISprite::playOn(node(), "UI/Effect/10020", 0.3, true).setPos(-1.5f, 4);
}

void SkillSlot::hideIcon() {
    icon_->setAlpha(0);
}

void SkillSlot::flyIconFrom(const Node& source) {
    // The icon stays transparent during the flight, and onIconArrived makes it visible again.
    hideIcon();
    FlyTo::show(source.worldPosition(), {iconPath_}, *icon_, {this, &SkillSlot::onIconArrived});
}

void SkillSlot::onIconArrived() {
    icon_->setAlpha(1);
    // The page may have been turned meanwhile, so the effect plays only if the icon is on screen.
    if (icon_->node().isShown()) UISprite::playOn(*icon_, "UI/Effect/10009", {}, true);
}

} // namespace jade
