/*
 * Draws the hero's state on the main screen, partly from PlayerManager and partly from values
 * passed in. Experience and attack refresh on their events, while level, portrait, badge and orbs
 * change when their methods are called. Health and mana pass through changeHpMp, which hands the
 * capped value to one Orb to animate and the fraction to the automatic use of items. The badge
 * depends on both the VIP level and vipExp, so vipExp must be up to date before either badge
 * method runs.
 */
#include "module/mainUI/HeroStatus.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/ui/SkeletonGraphic.h"
#include "manager/EventManager.h"
#include "manager/MaterialsManager.h"
#include "module/mainUI/MainUIEvents.h"
#include "store/LevelTables.h"
#include "store/PlayerManager.h"
#include "store/SystemSetManager.h"
#include "utils/Tweener.h"

#include <algorithm>
#include <cmath>

namespace jade {

namespace {

// A whole of zero or less gives 0 instead of a division by zero, and a part above the whole gives
// 1.
double fractionOf(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? std::clamp(double(part) / double(whole), 0.0, 1.0) : 0;
}

/// Whatever is left never reads as nothing.
std::string percentText(double fraction) {
    // A fraction of 0.0004 would print as 0.0%, so it is raised to 0.1%.
    return fmt::format("{:.1f}%", fraction > 0 ? std::max(fraction * 100, 0.1) : 0.0);
}

std::int64_t maxAttack(const AttrBlock& attributes, Job job) {
    return job >= JOB_WARRIOR && job <= JOB_TAOIST ? attackProperty(job).depend()->of(attributes) : 0;
}

} // namespace

/// One half of the orb: a liquid with its surface, and the percentage written over it.
class Orb : public ScriptBehaviour {
public:
    struct Look {
        std::string_view name, bubbles, surface;
        float side; ///< -1 for the left half, 1 for the right.
    };

    Orb(const Look& look, Text& text) : look_(look), text_(text) {}

    void setValue(std::int64_t value, double fraction) {
        // value_ starts out empty, so the first report is drawn even when it is 0.
        if (value == value_ && fraction == target_) return;
        value_ = value;
        start_ = std::exchange(target_, fraction);
        SetActive(value > 0);
        text_->setText(percentText(fraction));
        Tweener::add(flowSeconds, {this, &Orb::flow});
    }

private:
    static constexpr double flowSeconds = 0.2, effectSeconds = 2;
    static constexpr float bottom = -45, depth = 95;

    void Awake() override {
        liquid_ = find<Image>(look_.name);
        UISprite::playOn(*liquid_, look_.bubbles, effectSeconds).setPos(look_.side * -18.5f, 3);
        surface_ =
            UISprite::playOn(find<Node>(fmt::format("{}Eff", look_.name)), look_.surface, effectSeconds);
        surface_->setPos(look_.side * 2.5f, bottom);
    }

    void flow(float progress) {
        const auto level = float(std::lerp(start_, target_, double(progress)));
        liquid_->setFillAmount(level);
        // The surface rises from -45 when empty through 2.5 at half to 50 when full.
        surface_->setPos(0, bottom + level * depth);

        // The glass is round, so the surface narrows towards the top and the bottom.
        const float width = 2 * std::sqrt(std::max(0.0f, level * (1 - level)));
        Node& holder = *surface_->node().parent();
        // The width is 1 at level 0.5, and 0.8 at level 0.2 or 0.8. At the very top and bottom it
        // would vanish, so the scale stops at 0.01.
        holder.setScale(std::max(width, 0.01f), 1);
        // A narrower surface also sits nearer to the middle of the orb: the shift is 23.75 at
        // level 0.5 and 19 at 0.2.
        holder.setPos(look_.side * width * depth / 4, holder.getPos().y);
    }

    Look look_;
    Ref<Text> text_;
    Ref<Image> liquid_;
    Ref<UISprite> surface_;
    std::optional<std::int64_t> value_;
    double start_ = 0, target_ = 0;
};

void showHeadPortrait(SkeletonGraphic& graphic, int job, int sex) {
    const std::string_view code = job == JOB_MASTER ? "fs" : job == JOB_TAOIST ? "ds" : "zs";
    // The animation's name joins class and sex, as in fs1 for a male JOB_MASTER; a sex other than
    // SEX_MAN gives 2.
    graphic.play(fmt::format("{}{}", code, sex == SEX_MAN ? 1 : 2));
    MaterialsManager::loadGraphic(graphic, "UI/Effect/head/head_Material");
}

// changeHpMp uses the orbs without a check, so it must not run before this has created them.
void HeroStatus::Awake() {
    healthOrb_ = find<Node>("expBar/hpBox")
                     .addComponent<Orb>(Orb::Look{"hp", "UI/Effect/10002", "UI/Effect/10003", -1},
                                        find<Text>("expBar/hpMp/hp"));
    manaOrb_ = find<Node>("expBar/mpBox")
                   .addComponent<Orb>(Orb::Look{"mp", "UI/Effect/10004", "UI/Effect/10005", 1},
                                      find<Text>("expBar/hpMp/mp"));
    EventManager::AddListener(events::updateExp, {this, &HeroStatus::updateExp});
    EventManager::AddListener(events::updateATK, {this, &HeroStatus::updateATK});
}

void HeroStatus::showLevel() {
    if (const PlayerRecord* player = PlayerManager::getPlayerData())
        find<Text>("heroHead/levelNum").setText(player->level);
}

void HeroStatus::showPortrait() {
    const PlayerRecord& player = PlayerManager::player();
    showHeadPortrait(find<SkeletonGraphic>("heroHead/playerIcon"), player.job, player.sex);
}

void HeroStatus::updateATK() {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    if (player && player->roleAttr)
        find<Text>("heroHead/AttackText/Text").setText(maxAttack(*player->roleAttr, player->job));
}

void HeroStatus::updateExp() {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    const auto row = player ? excel::RoleExp.findOrLog(player->level) : nullptr;
    // Without a player or a row for the level, the bar keeps what it last showed.
    if (!row) return;
    const double rate = fractionOf(player->exp, row->exp);
    find<Image>("expBar/exp").setFillAmount(rate);
    find<Text>("expBar/expValue")
        .setText(fmt::format("{} / {} ({})", player->exp, row->exp, percentText(rate)));
}

void HeroStatus::changeHpMp(std::int64_t num, std::int64_t maxNum, int tp) {
    // 120 of 100 counts as 100, so the orb's value and its fraction agree.
    num = std::min(num, maxNum);
    const double fraction = fractionOf(num, maxNum);
    (tp == health ? healthOrb_ : manaOrb_)->setValue(num, fraction);
    SystemSetManager::autoUseItem(fraction, tp);
}

void HeroStatus::showVipBadge(int vipLv) {
    if (vipLv > 0)
        setBadge(fmt::format("UI/Vip/{}", vipLv));
    else if (vipExp == 0)
        setBadge("UI/MainUI/imgVIP");
}

void HeroStatus::showTrialBadge(int vipLv) {
    // A real level outranks the trial: level 3 shows its own badge even with trial seconds left.
    if (vipLv <= 0 && vipExp > 0)
        setBadge("UI/MainUI/vipExperience");
    else
        showVipBadge(vipLv);
}

void HeroStatus::setBadge(std::string_view picture) {
    find<Image>("heroHead/vip/Image").setUrl(picture);
}

} // namespace jade
