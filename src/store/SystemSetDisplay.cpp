// The settings that hide things on the live map. Whatever comes into view later looks them up by itself.

#include "module/nameBar/NameBar.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjMonster.h"
#include "store/SystemSetManager.h"

namespace jade {
namespace {

// Visits the objects of one kind on the current map, skipping the rest, for which as<Kind>() gives
// null. Without a scene it does nothing, so a setter can also run before any map is up.
template <class Kind, class Visit>
void forEachOnMap(Visit visit) {
    GameScene* scene = GameScene::current();
    if (!scene) return;
    scene->list().forEach([&](Base& object) {
        if (Kind* match = object.as<Kind>()) visit(*match);
    });
}

/// Hides (1) or shows those that a setting concerns, whatever the other settings say of them.
template <class Kind, class Predicate>
void cull(int value, Predicate isConcerned) {
    // The last change wins: after setOtherPlayers(1), setGuildPlayers(0) brings the hero's guild
    // mates back into view, though other players stay switched off.
    forEachOnMap<Kind>([&](Kind& object) {
        if (isConcerned(object)) object.setCull(value == 1);
    });
}

// Wings and clothes are parts of a figure, so culling the whole object would hide too much. The
// setters store the value first, so that it is in place when the parts are refreshed.
void redrawFigures() {
    forEachOnMap<ObjHuman>([](Base& figure) { figure.refreshParts(); });
    forEachOnMap<ObjMonster>([](Base& figure) { figure.refreshParts(); });
}

bool isPet(const ObjMonster& monster) {
    return monster.quality() == MonsterQuality::Pet;
}

bool isWarGod(const ObjMonster& monster) {
    return monster.quality() == MonsterQuality::WarGod;
}

} // namespace

void SystemSetManager::setOtherPlayers(int value) {
    local().otherPlayers = value;
    cull<ObjHuman>(value, [](const ObjHuman& player) { return !player.isHero(); });
}

void SystemSetManager::setGuildPlayers(int value) {
    local().guildPlayers = value;
    // Membership is judged against the hero; while there is none, the value is just stored.
    if (const ObjHuman* hero = GameScene::hero())
        cull<ObjHuman>(value,
                       [hero](const ObjHuman& player) { return !player.isHero() && hero->isGuild(player); });
}

void SystemSetManager::setShieldMonster(int value) {
    local().shieldMonster = value;
    // Pets and war gods are ObjMonster too. The three monster setters split them by quality, so
    // none changes what another governs.
    cull<ObjMonster>(value, [](const ObjMonster& monster) { return !isPet(monster) && !isWarGod(monster); });
}

void SystemSetManager::setShieldPet(int value) {
    local().shieldPet = value;
    cull<ObjMonster>(value, isPet);
}

void SystemSetManager::setShieldAres(int value) {
    local().shieldAres = value;
    cull<ObjMonster>(value, isWarGod);
}

void SystemSetManager::setShieldWings(int value) {
    local().shieldWings = value;
    redrawFigures();
}

void SystemSetManager::setShieldClothes(int value) {
    local().shieldClothes = value;
    redrawFigures();
}

void SystemSetManager::setShieldTitle(int value) {
    local().shieldTitle = value;
    if (value != 1) return; // The titles return as the bars are next built.
    // The hero is not left out here, unlike in the two player settings.
    forEachOnMap<ObjHuman>([](const ObjHuman& player) {
        // The cast gives null both for a missing bar and for one of another class.
        if (auto* bar = dynamic_cast<NameBar*>(player.nameBar.get())) bar->removeEffectTitle();
    });
}

} // namespace jade
