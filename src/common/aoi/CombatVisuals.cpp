/*
 * Shows skills and hits as effects, numbers and sounds. Each entry function first looks up the
 * objects of the record and gives up if one it needs is missing or out of view. A skill record
 * then goes to one stage of SkillVisual, and a hit passes through the number, the death, the
 * reaction and the spark in turn. Effect instances may be refused, and then that effect is left
 * out along with any sound tied to it. Models, sounds and durations come from table rows, which
 * may be absent too.
 */
#include "common/aoi/CombatVisuals.h"

#include "Global.h"
#include "common/SkillTables.h"
#include "engine/core/Random.h"
#include "manager/AtlasManager.h"
#include "manager/AtlasTables.h"
#include "module/hitNum/BeHitWarn.h"
#include "module/hitNum/HitNum.h"
#include "module/misc/Tip.h"
#include "scene/CameraCtrl.h"
#include "scene/GameScene.h"
#include "scene/NetDelay.h"
#include "scene/action/BaseAction.h"
#include "scene/obj/Effect.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjMonster.h"
#include "scene/obj/SceneSprite.h"

namespace jade::aoi {
namespace {

// Used for sparks, and for casts whose model has no time listed.
constexpr double defaultSeconds = 0.5;
/// The charge, whose aura goes along with its caster.
constexpr int chargeSkill = 25;
constexpr int castZindex = 100;
/// Puts an effect just in front of a figure on the same spot.
constexpr double inFront = 0.5;
/// A missile appears at arm's length.
constexpr double launchDistance = 70;
constexpr double deathFlashDrop = 40;

void playNamed(std::string_view name, AudioKind kind = AudioKind::scene) {
    if (!name.empty()) AudioManager::play(fmt::format("Audio/{}", name), false, kind);
}

/// A skill's visual keeps pace with the animation of the caster's arm.
double castSeconds(const Base& caster, const SkillRow& skill, const ActionTimeRow* timing) {
    // Tries the time listed for the caster's own action, then the one under key 0, then the
    // default. An actionID that does not fit a byte, such as 300, takes the default instead of
    // being cast to some other action.
    const auto* figure = dynamic_cast<const Obj*>(&caster);
    if (!timing || !figure || !figure->actionHandler || !std::in_range<std::uint8_t>(skill.actionID))
        return defaultSeconds;
    const BaseAction::Entry* entry = figure->actionHandler->find(static_cast<Action>(skill.actionID));
    if (!entry) return defaultSeconds;
    const auto& seconds = timing->seconds;
    // A listed 0 counts as no time. With 0.6 under key 0 and 0 under key 3, an entry named 3 lasts
    // 0.6 seconds.
    if (const auto own = seconds.find(entry->name); own != seconds.end() && own->second != 0)
        return own->second;
    return seconds.contains(0) ? seconds.at(0) : defaultSeconds;
}

/// The three stages of one skill. Each is shown and heard only if the budget of effects allows.
struct SkillVisual {
    // A refused instance ends the whole stage, so the cast makes no sound either.
    void cast(const SkillRow& skill) const {
        Effect* effect = Effect::popInstance(true);
        if (!effect) return;
        const std::string model = effectPath(skill.attackID);
        // Null when the model has no row, hence the test before each use of it below.
        const RowPtr<ActionTimeRow> timing = excel::ActionTime.find(model);
        const Effect::Show show{castSeconds(sender, skill, timing.get())};
        const float offsetY = sender.calcOffsetY(castZindex, timing && timing->top);
        // The charge starts at once and is attached to its caster. Other casts wait for the
        // skill's delay and stay at the spot named in the record.
        if (record.id == chargeSkill) {
            effect->init(model, startFrame, show);
            effect->attachTo(sender, offsetY);
        } else {
            effect->init(model, startFrame + tickAt(skill.attackEffectDelay), show);
            effect->way = sender.way;
            // A floor effect takes the offset of a top one with its sign turned, whatever its own
            // top flag says.
            effect->sprite().offsetY =
                timing && timing->floor ? -sender.calcOffsetY(castZindex, true) : offsetY;
            const bool isAimed = timing && timing->toRotation;
            if (isAimed) effect->turnTo(record.tx - record.x, record.tz - record.z);
            // An aimed effect starts at half the caster's height. With z at 300 and a height of
            // 120, it is added at 300 - 0.5 + 60 = 359.5.
            effect->addAt(record.x, record.z - inFront + (isAimed ? sender.getHeight() / 2 : 0));
        }
        const auto* monster = sender.as<ObjMonster>();
        // A monster falls back on the attack sound of its own row. For another caster an empty
        // name stays empty, and playNamed skips it.
        playNamed(skill.attackAudio.empty() && monster ? monster->row->audios.attack : skill.attackAudio,
                  channel);
    }

    // Both ends are raised to the middle of the figures. If the target has left the scene, the
    // missile still flies to the recorded point, without the added height.
    void flight(const UtilityRow& utility) const {
        Effect* effect = Effect::popInstance(true);
        if (!effect) return;
        const Base* target = sender.getScene().find(record.targetId);
        const GroundPoint from{record.x, record.z + sender.getHeight() / 2};
        const GroundPoint to{record.tx, record.tz + (target ? target->getHeight() / 2 : 0)};
        const std::string model = effectPath(utility.flyID);
        if (utility.fliesInArc()) {
            effect->init(model, startFrame, Effect::Projectile{utility.flySpeed, from, to});
            return effect->addAt(record.x, record.z);
        }
        const double angle = std::atan2(to.z - from.z, to.x - from.x);
        // The launch point lies on the line to the target: from (0, 0) towards (300, 400) it is
        // (42, 56). An arc starts at the caster itself.
        const GroundPoint launch{from.x + launchDistance * std::cos(angle),
                                 from.z + launchDistance * std::sin(angle)};
        // An id of 0 tells that there is no target object in the scene.
        effect->init(model, startFrame, Effect::Line{utility.flySpeed, launch, to, target ? target->id : 0});
        effect->addAt(launch.x, launch.z);
    }

    // Needs no target object: the blast appears at the recorded point and lasts as long as its
    // model's animation.
    void impact(const UtilityRow& utility) const {
        Effect* effect = Effect::popInstance(true);
        if (!effect) return;
        const std::string model = effectPath(utility.bombID);
        effect->init(model, startFrame, Effect::Show{AtlasManager::getTotalTime(model, 0)});
        effect->addAt(record.tx, record.tz - inFront);
        playNamed(utility.bombAudio, channel);
    }

    // The record and the sender are held by reference, so a SkillVisual must not outlive the
    // showSkill call that made it.
    const AddSkillMagic& record;
    Base& sender;
    Tick startFrame;
    AudioKind channel;
};

// The first flag that matches decides, so a critical hit from the side is shown as critical. The
// percentages become a random zoom: 30 to 60 gives 0.3 to 0.6. A dodge shows its label without a
// value.
void showNumber(const Base& target, const SkillHit& hit) {
    const auto show = [&](std::string_view label, int leastPercent, int mostPercent, HitNum::Font font) {
        const float zoom = static_cast<float>(Random::instance().between(leastPercent, mostPercent)) / 100;
        const auto value = hit.isDodge ? std::nullopt : std::optional(hit.hp);
        HitNum::show(target.x, target.z, label, value, zoom, font);
    };
    if (hit.isDodge) return show("闪避", 30, 60, HitNum::criticalFont);
    if (hit.isCritical) return show("暴击", 60, 80, HitNum::criticalFont);
    if (hit.isSide) return show("侧位", 30, 55, HitNum::hitFont);
    if (hit.isSpacing) return show("隔位", 30, 55, HitNum::hitFont);
    // A positive amount is a gain of health and is shown in green. Zero and losses use the normal
    // font.
    show("", 25, 50, hit.hp > 0 ? HitNum::greenFont : HitNum::hitFont);
}

// The death sound depends on the flash: when no effect can be had, both are left out.
void showDeath(const ObjHuman& player, Tick frame) {
    constexpr std::string_view model = "Effect/10029";
    Effect* flash = Effect::popInstance(true);
    if (!flash) return;
    AudioManager::play(player.deathSound());
    flash->init(model, frame, Effect::Show{AtlasManager::getTotalTime(model, 0)});
    flash->addAt(player.x, player.z - deathFlashDrop);
}

void showSpark(const Base& target, Tick frame, std::int64_t utilityId) {
    // An id of 0 means no utility, so it is neither looked up nor logged as missing.
    const auto utility = utilityId == 0 ? nullptr : excel::skill::Utility.findOrLog(utilityId);
    // An instance is requested only once there is something to show, so a utility without a hitID
    // takes none.
    Effect* spark = utility && !utility->hitID.empty() ? Effect::popInstance(true) : nullptr;
    if (!spark) return;
    spark->init(effectPath(utility->hitID), frame, Effect::Show{defaultSeconds});
    spark->addAt(target.x, target.z + target.getHeight() / 2);
}

} // namespace

void showSkill(GameScene& scene, Tick frame, const AddSkillMagic& record) {
    using enum AddSkillMagic::Type;
    Base* sender = scene.find(record.senderId);
    // One end in view is enough, so a missile that comes in from outside the screen is still
    // shown.
    if (!sender || !(CameraCtrl::canView(record.x, record.z) || CameraCtrl::canView(record.tx, record.tz)))
        return;

    const bool isHero = record.senderId == Global::instance().objId;
    // With isAheadGo, the hero's own skills start at the tick on display instead of the record's
    // tick. They also play on the player's audio channel.
    const SkillVisual visual{record, *sender, isHero && NetDelay::isAheadGo() ? scene.displayTick() : frame,
                             isHero ? AudioKind::player : AudioKind::scene};
    if (record.type == Cast) {
        if (const auto skill = excel::skill::Skill.findOrLog(record.id)) visual.cast(*skill);
    } else if (record.type == Flight) {
        if (const auto utility = excel::skill::Utility.findOrLog(record.id)) visual.flight(*utility);
    } else if (record.type == Impact) {
        if (const auto utility = excel::skill::Utility.findOrLog(record.id)) visual.impact(*utility);
    }
}

void showHit(GameScene& scene, Tick frame, const SkillHit& record) {
    Base* target = scene.find(record.targetId);
    const Base* sender = scene.find(record.senderId);
    if (!target || !sender || !CameraCtrl::canView(target->x, target->z)) return;

    showNumber(*target, record);
    // The record with the new health comes after this one.
    const auto isLethalTo = [&](const Obj* victim) {
        // So hp() is still the health before the blow. At 30 left, a hit of -30 is lethal and one
        // of -29 is not, while a gain never is. A null victim, from a cast to the wrong type,
        // gives false.
        return victim && record.hp < 0 && -record.hp >= victim->hp();
    };
    if (auto* monster = target->as<ObjMonster>(); isLethalTo(monster)) monster->onDie();
    if (const auto* player = target->as<ObjHuman>(); isLethalTo(player)) showDeath(*player, frame);
    // Reached by every hit that is in view, a dodge included.
    target->onBeHit();
    showSpark(*target, frame, record.utilityId);

    // Only a blow from another player raises the warning. Monsters and the hero's own skills do
    // not.
    if (target == GameScene::hero() && sender != target && sender->getType() == ObjType::Human) {
        Tip::show(fmt::format("正在遭受<color=#ff0000>{}</color>攻击", sender->name));
        BeHitWarn::show();
    }
}

void playSound(const GameScene& scene, const Audio& record) {
    const Base* source = scene.find(record.id);
    if (!source || !CameraCtrl::canView(source->x, source->z)) return;
    // The type decides which table soundId belongs to: a cast looks in the skills, anything else
    // in the utilities.
    if (record.audioType == Audio::Type::SkillCast) {
        if (const auto skill = excel::skill::Skill.findOrLog(record.soundId)) playNamed(skill->attackAudio);
    } else if (const auto utility = excel::skill::Utility.findOrLog(record.soundId)) {
        playNamed(utility->bombAudio);
    }
}

} // namespace jade::aoi
