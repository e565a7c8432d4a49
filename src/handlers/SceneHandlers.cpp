// The live map.

#include "Handle.h"

#include "Global.h"
#include "engine/core/Log.h"
#include "module/mainUI/MainUI.h"
#include "module/promptBox/SpeedyMovePanel.h"
#include "module/relive/RelivePanel.h"
#include "scene/GameScene.h"
#include "scene/HeroDisplay.h"
#include "scene/obj/ObjHuman.h"

namespace jade::Handle {

// Applies messages about the running map to the hero, the objects around him and the HUD. The hero
// and the scene are reached through pointers that can be null, so the handlers that use them test
// first and otherwise skip that step.
void sceneAutoFind(const server::sceneAutoFind& message) {
    SpeedyMovePanel::instance().show();
    SpeedyMovePanel::instance().viewMoveScene(message.difMap == 1);
}

void sceneHasDie(const server::sceneHasDie&) {
    if (ObjHuman* hero = GameScene::hero()) hero->setHp(0);
}

void sceneHasRevive(const server::sceneHasRevive&) {
    // The message brings no amount, so life goes back to the hero's own maximum.
    if (ObjHuman* hero = GameScene::hero()) hero->setHp(hero->maxHp);
}

void sceneMoveDraw(const server::sceneMoveDraw& message) {
    HeroDisplay::drawPath(message.pathX, message.pathZ);
}

void scenePkMode(const server::scenePkMode& message) {
    // Stored before the name bars are redrawn: refreshNameBar takes no argument, so the objects
    // have to find the new mode already in place.
    Global::instance().pkMode = message.mode;
    if (const GameScene* scene = GameScene::current())
        scene->list().forEach([](Base& object) { object.refreshNameBar(); });
    MainUI::instance().setPkMode(message.mode);
}

void sceneReliveNum(const server::sceneReliveNum& message) {
    RelivePanel::updateCount(message.num);
}

void sceneSync(const server::sceneSync& message) {
    // Only 1 counts as having data; any other value is passed on as false.
    Global::instance().onMsgFrameData(message.frame, message.list, message.hasData == 1);
}

void sceneTranFinish(const server::sceneTranFinish&) {
    HeroDisplay::playArrival();
}

void sceneTranStart(const server::sceneTranStart&) {
    AudioManager::playSystem("transferIn");
}

} // namespace jade::Handle
