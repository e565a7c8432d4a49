/*
 * Shows a player, and for the hero also drives the camera, the orbs and the windows for gathering
 * and death. The looks, job and id must be filled in before onEnterScene, which dresses the figure
 * from them. onAppear takes the name bar and starts the footprints, and onDisappear stops sounds
 * and footprints. Setters store their value first and then pass it on to whatever shows it.
 */
#include "scene/obj/ObjHuman.h"

#include "Global.h"
#include "manager/AtlasManager.h"
#include "module/mainUI/MainUI.h"
#include "module/nameBar/NameBar.h"
#include "module/promptBox/SchedulePanel.h"
#include "module/relive/RelivePanel.h"
#include "scene/CameraCtrl.h"
#include "scene/GameScene.h"
#include "scene/HeroDisplay.h"
#include "scene/action/BaseAction.h"
#include "scene/obj/Effect.h"
#include "scene/obj/Looks.h"
#include "scene/obj/ObjMonster.h"
#include "store/SystemSetManager.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// A print every 0.3 seconds that lasts 1.8 makes about 6 at once for one runner, so five runners
// can use up the budget of 30 limited effects.
constexpr double trackInterval = 0.3, trackSeconds = 1.8;
/// The main screen's two orbs.
constexpr int hpOrb = 1, mpOrb = 2;

const BaseAction& actionsOf(int job) {
    if (job == JOB_MASTER) return HumanAction_Mage;
    return job == JOB_TAOIST ? HumanAction_Taoist : HumanAction;
}

// The first match wins: a team mate from the hero's own guild is blue, not orange. Without a hero
// everyone is green.
NameColor colorOf(const ObjHuman& player) {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return NameColor::Green;
    if (hero == &player) return NameColor::White;
    if (hero->isTeam(player)) return NameColor::Blue;
    if (hero->isGuild(player)) return NameColor::Orange;
    return hero->isEnemy(player) ? NameColor::Red : NameColor::Green;
}

} // namespace

ObjHuman& ObjHuman::popInstance() {
    return PoolManager::take(TYPE_OBJ_HUMAN);
}

void ObjHuman::pushInstance() {
    PoolManager::push(TYPE_OBJ_HUMAN, *this);
}

bool ObjHuman::isHero() const {
    return id == Global::instance().objId;
}

void ObjHuman::onEnterScene() {
    // Comes before the layers are set, since setPart plays or stops each by isCull. The hero is
    // never hidden by this setting.
    setCull(!isHero() && SystemSetManager::getOtherPlayers() == 1);
    way = Way::Right;
    actionHandler = &actionsOf(job);
    // Named before dress, which hands it on when it loads the body.
    setBodyDefault(sex == SEX_MAN ? looks::defaultMan : looks::defaultWoman);
    dress();
    setPart(PART_SHADOW, looks::playerShadow);
    if (!isHero()) return;
    CameraCtrl::lookAt(*this);
    HeroDisplay::playArrival();
}

void ObjHuman::dress() {
    setPart(PART_BODY, looks::body(bodyId));
    setPart(PART_WEAPON, looks::weapon(weaponId));
    setPart(PART_WING, looks::wing(wingId));
}

void ObjHuman::onExitScene() {
    isShelter.reset();
    lastTrack_.reset();
    // The sheets are listed while the layers still show them, ahead of the base class's exit.
    AtlasManager::setRetainHero(partSheets());
    Obj::onExitScene();
}

void ObjHuman::onAppear() {
    // The checks for a bar and a timer let this run again after a hit without taking a second of
    // either.
    if (!nameBar) {
        nameBar = NameBar::popInstance(isHero());
        refreshNameBar();
    }
    if (jymodelId != 0 && !Timer::has({this, &ObjHuman::onPlayTrack})) armTrack();
}

void ObjHuman::onDisappear() {
    Obj::onDisappear();
    runAudio_.stop();
    collectAuido_.stop();
    Timer::remove(this, &ObjHuman::onPlayTrack);
}

void ObjHuman::refreshNameBar() {
    if (auto* bar = barAs<NameBar>()) bar->init(*this, toColor(colorOf(*this)));
}

void ObjHuman::onInteraction() {
    Msg::sceneClick(id);
}

// Footprints

void ObjHuman::setTrack(std::int64_t effectId) {
    jymodelId = effectId;
    // Removing the old timer first keeps a change of effect from leaving two. Out of view nothing
    // is armed; onAppear does it later.
    Timer::remove(this, &ObjHuman::onPlayTrack);
    if (jymodelId != 0 && visible) armTrack();
}

void ObjHuman::armTrack() {
    Timer::add({this, &ObjHuman::onPlayTrack}, trackInterval);
}

void ObjHuman::onPlayTrack() {
    // Compares with the spot of the last tick, so a standing player leaves no prints. After a
    // reset there is no last spot, and the first tick leaves one.
    if (std::exchange(lastTrack_, GroundPoint{x, z}) == GroundPoint{x, z}) return;
    Effect* step = Effect::popInstance(true);
    // Over budget this print is dropped for good, as lastTrack_ has already moved on.
    if (!step) return;
    step->init(effectPath(jymodelId), getScene().currentTick(), Effect::Show{trackSeconds});
    step->setFloor();
    step->addAt(x, z);
}

// Actions

void ObjHuman::onActionChange(Action action) {
    if (isHero()) showGathering(action);
    // Stops come before the view check, so that a sound also ends when the player is out of the
    // camera's view. Starting needs the view.
    if (action != ACTION_COLLECT) collectAuido_.stop();
    if (action != ACTION_RUN) runAudio_.stop();
    if (!CameraCtrl::canView(x, z)) return;
    if (action == ACTION_COLLECT) collectAuido_.start("Audio/dig");
    if (action == ACTION_RUN) runAudio_.start("Audio/106");
}

void ObjHuman::showGathering(Action action) const {
    if (action != ACTION_COLLECT) {
        SchedulePanel* bar = SchedulePanel::ifShown();
        // Hides the bar only if it is the gathering one; another use of it goes on.
        if (bar && bar->typeSchedule == SchedulePanel::TYPE_COLLECT) bar->hide();
        return;
    }
    // The start may lie ahead of the current tick; the time spent is then 0 rather than negative.
    const double spent = secondsOf(std::max<Tick>(getScene().currentTick() - actionState.startFrame, 0));
    const double duration = actionState.arguments[3] / 1000;
    // With an argument of 3000 and 1 second spent, the bar runs for the remaining 2.
    SchedulePanel::instance().show(duration - spent, "挖矿中...", SchedulePanel::TYPE_COLLECT);
}

// Health

void ObjHuman::setHp(std::int64_t value) {
    // Runs first, because showLifeOrDeath reads hp() back.
    Obj::setHp(value);
    if (!isHero()) return;
    MainUI::instance().changeHpMp(value, maxHp, hpOrb);
    showLifeOrDeath();
}

void ObjHuman::showLifeOrDeath() const {
    const bool isDead = hp() <= 0;
    CameraCtrl::cameraGray(isDead);
    // Called at every change of health. A window already shown keeps further changes at 0 from
    // opening it and playing the sound again.
    if (RelivePanel* window = RelivePanel::ifShown()) {
        if (!isDead) window->hide();
    } else if (isDead) {
        RelivePanel::instance().show();
        AudioManager::play(deathSound());
    }
}

void ObjHuman::setMp(std::int64_t value) {
    mp_ = value;
    if (isHero()) MainUI::instance().changeHpMp(value, maxMp, mpOrb);
}

void ObjHuman::setNeigong(std::int64_t value) {
    neigong_ = value;
    if (auto* bar = barAs<NameBar>()) bar->setNg(fillOf(value, maxNeigong));
}

// Friend and foe

bool ObjHuman::isEnemy(const Base& target) const {
    // An owned monster is judged by its owner: in PK_TEAM a team mate's is no enemy, and one's own
    // never is. If the owner cannot be found, the answer is no.
    const ObjMonster* monster = target.as<ObjMonster>();
    const bool isWild = monster && monster->ownerId == 0;
    const Base* judged = monster && !isWild ? getScene().find(monster->ownerId) : &target;
    if (!judged || judged == this) return false;

    const ObjHuman* player = judged->as<ObjHuman>();
    switch (Global::instance().pkMode) {
    // isWild implies a monster, so its row is read only when there is one.
    case PK_PEACE: return isWild && !monster->row->isSummoned();
    // A target that is neither player nor monster fails both tests here and in PK_GUILD, but
    // counts as an enemy in PK_CAMP and PK_ALL.
    case PK_TEAM: return isWild || (player && !isTeam(*player));
    case PK_GUILD: return isWild || (player && !isGuild(*player));
    case PK_CAMP:
    case PK_ALL: return true;
    default: return false;
    }
}

bool ObjHuman::isShelterZone() const {
    // Goes by the actual position, not by the one last drawn.
    return getScene().mark().isSafe(x, z);
}

} // namespace jade
