/*
 * Dresses a monster from its table row, or as a player when `monsterId` has a row of its own in
 * the player look table, and gives it a name bar, sounds and a death effect. `row` and `monsterId`
 * have to be set before it enters the scene, as `row` is read there without a test. Entering also
 * settles whether the bar is permanent; `onAppear` goes by that and by the time that `onBeHit`
 * notes.
 */
#include "scene/obj/ObjMonster.h"

#include "engine/core/Clock.h"
#include "manager/UIManager.h"
#include "module/nameBar/MonsterNameBar.h"
#include "scene/CameraCtrl.h"
#include "scene/GameScene.h"
#include "scene/action/BaseAction.h"
#include "scene/obj/Effect.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/SceneSprite.h"
#include "store/SystemSetManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr double barSecondsAfterHit = 10;
constexpr double dieEffectSeconds = 0.7, dieEffectDrop = 40;

// Pets and war gods each have a setting of their own; the other qualities, bosses among them,
// follow the one for monsters.
bool isShielded(MonsterQuality quality) {
    if (quality == MonsterQuality::Pet) return SystemSetManager::getShieldPet() == 1;
    if (quality == MonsterQuality::WarGod) return SystemSetManager::getShieldAres() == 1;
    return SystemSetManager::getShieldMonster() == 1;
}

} // namespace

ObjMonster& ObjMonster::popInstance() {
    return PoolManager::take(TYPE_OBJ_MONSTER);
}

void ObjMonster::pushInstance() {
    // The instance is used again, so an old hit must not give the next monster a bar.
    lastBeHitTime_.reset();
    PoolManager::push(TYPE_OBJ_MONSTER, *this);
}

void ObjMonster::onEnterScene() {
    name = getScene().isKillRanking() ? "高手的" + row->name : row->name;
    actionHandler = &MonsterAction;
    scale_ = row->scale();
    // The shield setting is read here, on entry; nothing else in this class applies it.
    setCull(isShielded(quality()));

    const RowPtr<PlayerMonsterRow> look = excel::playerMonster.find(monsterId);
    const bool isWarGod = quality() == MonsterQuality::WarGod;
    // Ordinary monsters get false here and depend on a recent hit for their bar.
    showNameBar_ = look || isWarGod || row->isBoss() || quality() == MonsterQuality::Named;
    setBodyDefault(look || isWarGod ? looks::defaultMan : "Model/Monster/bq1");
    if (look)
        dressAsPlayer(*look);
    else
        dressAsMonster();
}

void ObjMonster::dressAsMonster() {
    setPart(PART_BODY, row->bodyPath());
    if (row->isBoss()) setPart(PART_SHADOW, "Effect/10030");
}

void ObjMonster::dressAsPlayer(const PlayerMonsterRow& look) {
    setPart(PART_BODY, looks::body(std::to_string(look.cloth)));
    // A weapon of 0 or less means bare hands, and the part is left unset.
    if (look.weapon > 0) setPart(PART_WEAPON, looks::weapon(std::to_string(look.weapon)));
    setPart(PART_WING, looks::wing(look.wing));
    setPart(PART_SHADOW, looks::playerShadow);
}

void ObjMonster::onLateUpdate() {
    Obj::onLateUpdate();
    updateBubble();
}

void ObjMonster::onBeHit() {
    Obj::onBeHit();
    lastBeHitTime_ = Clock::instance().realtime();
}

void ObjMonster::onAppear() {
    // The limit itself is excluded: 9.9 seconds after a hit still brings the bar up, 10 seconds
    // does not.
    const bool wasJustHit = lastBeHitTime_ && getScene().now() - *lastBeHitTime_ < barSecondsAfterHit;
    if (nameBar || !(showNameBar_ || wasJustHit)) return;
    nameBar = MonsterNameBar::popInstance();
    refreshNameBar();
}

void ObjMonster::onDisappear() {
    Obj::onDisappear();
    runAudio_.stop();
}

void ObjMonster::refreshNameBar() {
    auto* bar = barAs<MonsterNameBar>();
    if (!bar) return;
    const std::optional<NameColor> color = nameColor();
    bar->init(*this, color ? std::optional(toColor(*color)) : std::nullopt);
}

// The order of the tests decides. A summoned creature that is the hero's enemy is red even if its
// row says friend, and a purple boss is picked out before the general boss test could make it red.
// No match leaves the colour to the bar.
std::optional<NameColor> ObjMonster::nameColor() const {
    const ObjHuman* hero = GameScene::hero();
    if (row->isSummoned() && hero && hero->isEnemy(*this)) return NameColor::Red;
    if (row->isFriend) return NameColor::Green;
    if (quality() == MonsterQuality::PurpleBoss) return NameColor::Purple;
    if (row->isBoss() || quality() == MonsterQuality::Named) return NameColor::Red;
    return std::nullopt;
}

double ObjMonster::getHeight() const {
    const SceneSprite* body = part(PART_BODY);
    // The sprite loses its `viewHeight` whenever it changes sheets, so the general height stands
    // in until a new one is known.
    return body && body->viewHeight ? *body->viewHeight : Obj::getHeight();
}

void ObjMonster::onActionChange(Action action) {
    if (action != ACTION_RUN) return runAudio_.stop();
    // The view is tested only when the action changes, so a run that begins out of sight is silent
    // from this call.
    if (!row->audios.run.empty() && CameraCtrl::canView(x, z)) runAudio_.start("Audio/" + row->audios.run);
}

void ObjMonster::onDie() {
    // Out of view a death leaves no effect and no sound, and `bossDeath` is not called either.
    if (!CameraCtrl::canView(x, z)) return;
    Effect& burst = *Effect::popInstance();
    burst.init(effectPath(row->dieEffect), getScene().currentTick(), Effect::Show{dieEffectSeconds});
    // The effect lies 40 lower on z than the monster: a death at z 500 puts it at 460.
    burst.addAt(x, z - dieEffectDrop);
    if (!row->audios.die.empty()) AudioManager::play("Audio/" + row->audios.die);
    if (row->isBoss()) UIManager::bossDeath();
}

void ObjMonster::onInteraction() {
    Msg::sceneClick(id);
}

} // namespace jade
