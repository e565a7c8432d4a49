/*
 * Turns one record of a tick into changes to the scene. The bytes are decoded into a variant, and
 * the visit picks the Applier overload for that kind of record. Records that bring an object in
 * take an instance, fill its fields and then hand it to the scene. Records about an object already
 * there look it up by id and do nothing when it is gone. What is only seen or heard goes on to the
 * functions of CombatVisuals. An Applier lives for a single record, so nothing is carried over to
 * the next one but the scene itself.
 */
#include "common/aoi/AoiHandle.h"

#include "Global.h"
#include "common/aoi/CombatVisuals.h"
#include "engine/core/Failure.h"
#include "module/bossHead/bossHead.h"
#include "scene/GameInput.h"
#include "scene/GameScene.h"
#include "scene/NetDelay.h"
#include "scene/obj/ObjCollect.h"
#include "scene/obj/ObjDrop.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjMagic.h"
#include "scene/obj/ObjMonster.h"
#include "scene/obj/ObjTomb.h"
#include "store/BagManager.h"
#include "utils/Timer.h"

namespace jade::aoi {
namespace {

/// A start just behind the hero, so that a run to where it stands still has a direction.
double justBehind(double position, double drawn, double target) {
    // With the hero at 100, drawn at 98 and bound for 105, the start becomes 99.99. If position,
    // drawn and target are all 100, it becomes 100.01, so the run still has a length and a way to
    // face.
    constexpr double nudge = 0.01;
    return target > drawn ? position - nudge : position + nudge;
}

// The first pass over an Attr record takes what this accepts. A maximum left out here would wait
// for the second pass, where its bar could be filled before it.
bool isMaximum(const AttrChange& change) {
    using enum AttrChangeEnum;
    return change.index == maxHp || change.index == maxMp || change.index == maxNeigong;
}

// Gets the changes that changeObject has no case for. An index without a case here is ignored.
void changePlayer(ObjHuman& player, const AttrChange& change) {
    using enum AttrChangeEnum;
    switch (change.index) {
    case maxNeigong: player.maxNeigong = change.number; break;
    case neigong: player.setNeigong(change.number); break;
    case bodyId: player.bodyId = change.text; break;
    case weaponId: player.weaponId = change.text; break;
    case wingId: player.wingId = change.text; break;
    case title: player.title = change.text; break;
    case guildName: player.guildName = change.text; break;
    case teamId: player.teamId = change.text; break;
    case chenghaoID: player.chenghaoID = change.text; break;
    case taozhuangId: player.taozhuangId = change.text; break;
    case maxMp: player.maxMp = change.number; break;
    case mp: player.setMp(change.number); break;
    case jymodelId: player.setTrack(change.number); break;
    default: break;
    }
    // Runs after the switch, so the new id is in place. The comparison relies on bodyId, weaponId
    // and wingId standing together in the enum, with bodyId first and wingId last.
    if (change.index >= bodyId && change.index <= wingId) player.dress();
}

// Health and speed belong to every Obj. The rest applies to players alone, so such a change is
// ignored for a monster.
void changeObject(Obj& object, const AttrChange& change) {
    switch (change.index) {
    case AttrChangeEnum::maxHp: object.maxHp = change.number; break;
    case AttrChangeEnum::hp: object.setHp(change.number); break;
    // A move in hand needs no call from here: ActionState::move compares the speed with the one it
    // planned by, and plans again on its next frame.
    case AttrChangeEnum::speed: object.speed = static_cast<int>(change.number); break;
    default:
        if (auto* player = object.as<ObjHuman>()) changePlayer(*player, change);
    }
}

/// One function for each kind of record.
class Applier {
public:
    Applier(GameScene& scene, Tick frame) : scene_(scene), frame_(frame) {}

    void operator()(const Del& record) const {
        if (Base* object = scene_.find(record.id)) scene_.del(*object);
    }

    // There are three ways to go. Other objects start their action at the display tick. The hero's
    // runs and dashes are fitted to where it is now, and its remaining actions are taken as the
    // server sent them, start tick included.
    void operator()(const State& record) const {
        Obj* object = findObj(record.id);
        if (!object) return;
        if (record.id != Global::instance().objId)
            moveOther(*object, record.state);
        else if (record.state.action == ACTION_RUN || record.state.action == ACTION_DASH)
            moveHero(*object, record.state);
        else
            object->actionState.fill(record.state);
    }

    // The order counts. Entering the scene evaluates the state at once, and a run is timed by the
    // speed, so that is set before. Health is set after its maximum, because the name bar is
    // filled by the maximum of that moment.
    void operator()(const AddHuman& record) const {
        if (!isNew(record.id)) return;
        const AttrBlock& attr = record.attr;
        ObjHuman& player = ObjHuman::popInstance();
        player.id = record.id;
        player.name = record.name;
        player.job = record.job;
        player.sex = record.sex;
        player.title = attr.title;
        player.chenghaoID = attr.chenghaoID;
        player.taozhuangId = attr.taozhuangId;
        player.guildName = attr.guildName;
        player.teamId = attr.teamId;
        player.maxHp = attr.maxHp;
        player.maxMp = attr.maxMp;
        player.maxNeigong = attr.maxNeigong;
        player.speed = attr.speed;
        player.bodyId = attr.bodyModleId;
        player.weaponId = attr.weaponModleId;
        player.wingId = attr.wingModleId;
        player.setTrack(attr.jymodelId);
        enter(player, record.state);
        player.setHp(attr.hp);
        player.setMp(attr.mp);
        player.setNeigong(attr.neigong);
        player.setBuffEffectList(record.buffs);
    }

    void operator()(const AddCollect& record) const {
        // The table is searched only for a new id, so a null row stands for a known object as well
        // as for an unknown collectId. Both end here, before an instance is taken.
        const auto row = isNew(record.id) ? excel::Collect.findOrLog(record.collectId) : nullptr;
        if (!row) return;
        ObjCollect& collect = ObjCollect::popInstance();
        collect.id = record.id;
        collect.collectId = record.collectId;
        collect.name = row->name;
        collect.init(row->bodyPath());
        enter(collect, record.state);
    }

    void operator()(const AddMonster& record) const {
        const auto row = isNew(record.id) ? excel::Monster.findOrLog(record.monsterId) : nullptr;
        if (!row) return;
        ObjMonster& monster = ObjMonster::popInstance();
        monster.id = record.id;
        monster.monsterId = record.monsterId;
        // The monster keeps its row, as SkillVisual::cast later reads the attack sound from it.
        monster.row = row;
        monster.ownerId = record.ownerId;
        monster.maxHp = record.attr.maxHp;
        monster.speed = record.attr.speed;
        enter(monster, record.state);
        monster.setHp(record.attr.hp);
        monster.setBuffEffectList(record.buffs);
    }

    void operator()(const AddDrop& record) const {
        if (!isNew(record.id)) return;
        const RowPtr<ItemRow> item = BagManager::getItemDataById(record.itemId);
        // Checked before popInstance, so no instance is taken for an item without a row, and the
        // row can be dereferenced below.
        ensure(item, "the dropped item {} has no row", record.itemId);
        ObjDrop& drop = ObjDrop::popInstance();
        drop.itemId = record.itemId;
        drop.itemCnt = record.cnt;
        place(drop, record);
        drop.init(*item);
        scene_.add(drop);
    }

    void operator()(const AddMagic& record) const {
        if (!isNew(record.id)) return;
        ObjMagic& magic = ObjMagic::popInstance();
        place(magic, record);
        magic.init(record.magicType, record.effectID);
        scene_.add(magic);
    }

    void operator()(const AddTomb& record) const {
        if (!isNew(record.id)) return;
        // An effect id of 0 selects the stone model, and only a stone can name a monster to
        // revive. With another id the tomb is shown as that effect, looping.
        const bool isStone = record.tombeffectID == 0;
        ObjTomb& tomb = ObjTomb::popInstance();
        place(tomb, record);
        // The record holds a span and the tomb the moment it ends: at a clock of 1000, a span of
        // 30 gives 1030.
        tomb.lifeTime = Timer::now() + static_cast<double>(record.lifeTime);
        if (isStone && !record.reviveMonsterId.empty())
            tomb.reviveMonster = excel::Monster.findOrLog(record.reviveMonsterId);
        tomb.init(isStone ? "Model/Npc/2044" : effectPath(record.tombeffectID), 0, Effect::Show::looping());
        scene_.add(tomb);
    }

    // Say health goes from 100 of 100 to 80 of 200, and the record lists health first. Applied in
    // that order, the bar would be filled to 80 / 100. With the maximum taken in the first pass it
    // is 80 / 200, or 0.4. Within a pass the record's order holds, so the later of two equal
    // indexes wins.
    void operator()(const Attr& record) const {
        Obj* object = findObj(record.id);
        if (!object || record.changes.empty()) return;
        // Bars are filled by the maximum of the moment, so those go first.
        for (const bool maxima : {true, false})
            for (const AttrChange& change : record.changes)
                if (isMaximum(change) == maxima) changeObject(*object, change);
        // Both follow the two passes, so the name bar and the boss display see the final values.
        if (object->getType() == ObjType::Human) object->refreshNameBar();
        if (object->getType() == ObjType::Monster)
            bossHead::monsterHp(object->id, object->maxHp, object->hp());
    }

    // Looks for a Base rather than an Obj, so objects without actions take buff effects too.
    void operator()(const BuffEffect& record) const {
        if (Base* object = scene_.find(record.id)) object->setBuffEffectList(record.buffs);
    }

    void operator()(const AddSkillMagic& record) const { showSkill(scene_, frame_, record); }
    void operator()(const SkillHit& record) const { showHit(scene_, frame_, record); }
    void operator()(const Audio& record) const { playSound(scene_, record); }

private:
    // An id of 0 is never added, and a second add for an id in the scene leaves the first object
    // as it is.
    bool isNew(ObjId id) const { return id != 0 && !scene_.find(id); }
    /// Null also for an object that has no actions, such as a drop.
    Obj* findObj(ObjId id) const { return dynamic_cast<Obj*>(scene_.find(id)); }

    // For objects without an action state, whose position comes straight from the record.
    template <class AddRecord>
    static void place(Base& object, const AddRecord& record) {
        object.id = record.id;
        object.x = record.x;
        object.z = record.z;
    }

    void enter(Obj& object, const StateBlock& state) const {
        // A dash goes on from where the object is, and sounds depend on it too.
        object.x = state.arguments[0];
        object.z = state.arguments[1];
        // Filling comes before adding, so the object enters where its action has brought it by
        // now: a run from 0 to 100 that is half over puts it at 50, not at 0.
        object.actionState.fill(state);
        scene_.add(object);
    }

    /// The hero sets off from where it is drawn, so that a late answer does not pull it back.
    void moveHero(Obj& hero, StateBlock state) const {
        const GameInput& input = GameInput::instance();
        // The record is ignored while isSSAheadGo is set, and also if it started before the last
        // such stop. With that stop at tick 500, a run from tick 499 is dropped and one from 500
        // is taken.
        if (input.isSSAheadGo || state.startFrame < input.lastStopSSAheadGoFrame) return;
        // The names refer into the by-value copy of the state, so the record itself stays
        // untouched.
        auto& [sx, sz, tx, tz] = state.arguments;
        sx = justBehind(hero.x, hero.displayX, tx);
        sz = justBehind(hero.z, hero.displayZ, tz);
        startNow(hero, state);
    }

    void moveOther(Obj& object, StateBlock state) const {
        // The run is led on from the object's present place instead of jumping to the start that
        // the server names. Other actions keep their arguments.
        if (state.action == ACTION_RUN && NetDelay::isAheadGo()) {
            state.arguments[0] = object.x;
            state.arguments[1] = object.z;
        }
        startNow(object, state);
    }

    // The start tick must be set after fill, which writes the record's own. From then on the
    // action is timed from the tick now on display.
    void startNow(Obj& object, const StateBlock& state) const {
        object.actionState.fill(state);
        object.actionState.startFrame = scene_.displayTick();
    }

    GameScene& scene_;
    // The record's tick, used only for timing visuals. A state brings its own start tick.
    Tick frame_;
};

} // namespace

// Needs a current scene, since the pointer is dereferenced as it is.
void aoiHandle(Tick frame, ByteView bytes) {
    std::visit(Applier(*Global::instance().scene, frame), readRecord(bytes));
}

} // namespace jade::aoi
