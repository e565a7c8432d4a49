/*
 * Sets up a character of the map from its table row, turns it to the hero when he is near, and
 * opens its task panel when it is tapped. `row` and `npcId` have to be set before it enters the
 * scene. The task mark lives on the name bar, so it can only be set once `onAppear` has made one.
 */
#include "scene/obj/ObjNpc.h"

#include "manager/UIManager.h"
#include "module/nameBar/NpcNameBar.h"
#include "scene/GameInput.h"
#include "scene/GameScene.h"
#include "scene/action/BaseAction.h"
#include "scene/obj/Looks.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/SceneSprite.h"
#include "store/TaskManager.h"

namespace jade {
namespace {

constexpr double noticeDistance = 150, turnInterval = 1;
constexpr double headroom = 30, undrawnHeight = 140;

} // namespace

ObjNpc& ObjNpc::popInstance() {
    return PoolManager::take(TYPE_OBJ_NPC);
}

void ObjNpc::pushInstance() {
    PoolManager::push(TYPE_OBJ_NPC, *this);
}

void ObjNpc::onEnterScene() {
    name = row->name;
    headTitle = row->headTitle;
    scale_ = row->scale();
    actionHandler = row->npcBodyType ? &HumanAction : &NpcAction;
    setBodyDefault("Model/Npc/2026");
    setPart(PART_BODY, row->bodyPath());
    setPart(PART_WEAPON, looks::weapon(row->weapon));
    setPart(PART_WING, looks::wing(row->wing));
    addShadow();
    way = Way::Left;
    actionState.stand();
}

void ObjNpc::onLateUpdate() {
    Obj::onLateUpdate();
    updateBubble();
    const double now = getScene().now();
    // The time is stored only on a turn. After a while alone the interval has long run out, so the
    // character turns on the first update that finds the hero within 150.
    if (now - lastFaceTime_ < turnInterval || !isNearHero(noticeDistance)) return;
    lastFaceTime_ = now;
    faceHero();
}

void ObjNpc::faceHero() {
    if (const ObjHuman* hero = GameScene::hero()) faceTo(hero->x - x, hero->z - z);
}

void ObjNpc::onAppear() {
    if (nameBar) return;
    nameBar = NpcNameBar::popInstance();
    if (auto* bar = barAs<NpcNameBar>()) bar->init(*this);
    setNpcState();
}

void ObjNpc::setNpcState() {
    // Without a bar this does nothing, and the state is not lost: `onAppear` asks for it again
    // when it makes one.
    if (auto* bar = barAs<NpcNameBar>()) bar->setNpcState(TaskManager::getNpcStateById(npcId));
}

double ObjNpc::getHeight() const {
    const SceneSprite* body = part(PART_BODY);
    // A drawn body 120 high gives 150 with the headroom; before its height is known the answer is
    // 140.
    return body && body->viewHeight ? *body->viewHeight + headroom : undrawnHeight;
}

void ObjNpc::onInteraction() {
    UIManager::closeAllUI();
    TaskManager::taskOpenNpcPanel(npcId);
    faceHero();
    GameInput::walkTo({x, z});
}

} // namespace jade
