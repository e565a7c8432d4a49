// Skills and auto-hunt.

#include "Handle.h"

#include "Global.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/bossHead/bossHead.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/promptBox/SpeedyMovePanel.h"
#include "module/rolePanel/SettingSkillPanel.h"
#include "module/rolePanel/SkillPanel.h"
#include "scene/GameScene.h"
#include "scene/SelectedArea.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjMonster.h"
#include "store/FriendManager.h"

namespace jade::Handle {
namespace {

// Keeps skills, auto-hunt and the selected target in step with the server. A selection arrives in
// skillSelectedTarget, which shows another player's head itself and leaves monsters to this
// function. A boss gets the boss head, with no drop owner if its row has dropKind 0, and the
// activity buttons are told to hide; any other monster clears the boss head and has the buttons
// refreshed.
void showMonsterHead(const ObjMonster& monster, std::string_view dropOwner) {
    if (monster.row->isBoss()) {
        bossHead::updateInfo(monster.id, monster.row->dropKind == 0 ? "" : dropOwner, monster);
        EventManager::Notify(events::btnActivityHideUI, 1);
    } else {
        bossHead::clearId();
        bossHead::hideUI();
        EventManager::Notify(events::refreshBtn);
    }
}

} // namespace

void skillCd(const server::skillCd& message) {
    // Milliseconds to seconds. The cast comes before the division to keep the fraction: 1500 gives
    // 1.5, not 1.
    MainUI::instance().skillCd(message.skillID, double(message.leftTime) / 1000);
}

// Also called by onMapBuilt with type 0, so it must work without a message from the server. Only
// type 1 turns the hunt on.
void skillHunt(const server::skillHunt& message) {
    const bool isHunt = message.type == 1;
    Global::instance().isHunt = isHunt;
    MainUI::instance().showAutoHunt(isHunt);
    // Starting a hunt closes the move prompt; stopping one leaves it alone.
    if (isHunt) SpeedyMovePanel::closeMove();
}

void skillLearn(const server::skillLearn& message) {
    EventManager::Notify(events::newSkill, message.skillId);
}

void skillQuery(const server::skillQuery& message) {
    SkillPanel::skillQuery(message);
}

void skillQuick(const server::skillQuick& message) {
    SettingSkillPanel::skillQuick(message);
    MainUI::instance().skillQuick(message);
}

void skillSelectedTarget(const server::skillSelectedTarget& message) {
    const GameScene* scene = GameScene::current();
    // Null without a scene. With a null target neither head is touched, and setSelected below is
    // given null.
    Base* target = scene ? scene->find(message.id) : nullptr;
    if (const ObjHuman* player = target ? target->as<ObjHuman>() : nullptr) {
        // Name, job and full life come from the object on the map; uid, level and sex come from
        // the message.
        FriendManager::showOtherHead({.id = message.id,
                                      .uid = message._id,
                                      .name = player->name,
                                      .lv = message.level,
                                      .sex = message.sex,
                                      .job = player->job,
                                      .maxHp = player->maxHp});
    } else if (target) {
        // For a monster, the name in the message is used as that of the drop's owner, not of the
        // target.
        if (const auto* monster = target->as<ObjMonster>()) showMonsterHead(*monster, message.name);
        // Runs for any target that is not a player, so that the head of a player selected earlier
        // does not stay on screen.
        FriendManager::hideOtherHead();
    }
    SelectedArea::setSelected(target);
}

} // namespace jade::Handle
