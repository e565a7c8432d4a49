/*
 * Runs the live map: it collects the server's ticks, plays them at a fixed rate and draws the
 * result every frame by a display clock of its own. onFrameData fills ticks_, FixedUpdate plays
 * from it and sets the time to aim for, and Update moves realtime_ towards that time before
 * drawing. The map is built over several frames meanwhile, and onBuilt finishes the entry. Objects
 * with an id are kept by the base Scene, the others in npcList_ or adornList_.
 */
#include "scene/GameScene.h"

#include "Global.h"
#include "engine/core/Clock.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/nodes/Stage.h"
#include "manager/AtlasManager.h"
#include "manager/UIManager.h"
#include "module/hitNum/HitNum.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/Tip.h"
#include "module/nameBar/NameBarManager.h"
#include "scene/BuildMap.h"
#include "scene/CameraCtrl.h"
#include "scene/GameInput.h"
#include "scene/MapFixtures.h"
#include "scene/NetDelay.h"
#include "scene/SelectedArea.h"
#include "scene/TapPicker.h"
#include "scene/TickPlayback.h"
#include "scene/obj/ObjHuman.h"
#include "utils/Loader.h"

namespace jade {
namespace {

/// What is out of view stands still, and catches up once in this many frames.
constexpr int fullFrameInterval = 10;

// An object with an owner is judged by the owner's place, so both are in view or out of it
// together.
bool isInView(const Base& object, const CameraCtrl::View& view) {
    const Base& located = object.owner ? *object.owner : object;
    return view.contains(located.x, located.z);
}

// Out of view, an object skips its onFrame except on full frames. On those it is updated first and
// tested afterwards, because the update may have carried it across the edge of the view.
void draw(Base& object, const CameraCtrl::View& view, bool isFullFrame) {
    if (!isFullFrame && !isInView(object, view)) return object.onOutView();
    object.onFrame();
    if (!object.isInScene()) return; // An effect that has just ended.
    object.onTransformChange();
    if (!isFullFrame || isInView(object, view))
        object.onInView();
    else
        object.onOutView();
}

} // namespace

GameScene* GameScene::current() {
    return Global::instance().scene.get();
}

ObjHuman* GameScene::hero() {
    const Global& global = Global::instance();
    return global.scene ? global.scene->find<ObjHuman>(global.objId) : nullptr;
}

const ObjHuman* GameScene::drawnHero() const {
    return drawnHero_.get();
}

bool GameScene::isKillRanking() const {
    return row_->taskViewType == "cbtx";
}

// Beginning and end

void GameScene::init(int newMapId, std::string_view mapFile, Callback<> callback) {
    mapId = newMapId;
    row_ = excel::Scene.at(mapId);
    mapConfig_ = &MapModule::load(mapFile);
    AtlasManager::instance().retainLiveObjects = {this, &GameScene::retainLiveObjects};
    BuildMap::init(node(), mapFile, {this, &GameScene::onBuilt, std::move(callback)});
}

void GameScene::onBuilt(const Callback<>& callback) {
    // Fixtures wait for the build to end, and the caller hears of it only when they stand.
    placeMapFixtures(*this, *row_);
    AtlasManager::enterScene();
    callback();
    NetDelay::enterScene();
}

void GameScene::destroy() {
    NetDelay::exitScene();
    // The objects are children of this node, so they must go back to their pools before the node
    // is destroyed with all below it. They leave the sets while these are being walked.
    for (const ObjectSet* set : {&list(), &adornList(), &npcList()})
        set->forEach([this](Base& object) { del(object); });
    MainUI::instance().hide();
    SelectedArea::destroy();
    node().destroy();

    AtlasManager::destroy();
    BuildMap::destroy();
    HitNum::onSceneDestroy();
    NameBarManager::onSceneDestroy();
    PoolManager::onSceneDestroy();
    // Comes last, so that what the steps above have let go of can be unloaded.
    gc();
}

void GameScene::gc() {
    const std::size_t before = Device::heapInUse();
    Loader::unloadUnused();
    // The heap may have grown meanwhile. The limit keeps the unsigned difference from wrapping:
    // 5000 before and 7000 after are logged as 0.
    const std::size_t after = std::min(Device::heapInUse(), before);
    Log::info("------------- gc:{}", (before - after) / 1024);
}

// The hero's sheets are kept whether he is visible or not, those of other objects only while they
// are visible.
void GameScene::retainLiveObjects() const {
    const ObjHuman* player = hero();
    AtlasManager::setRetain(player ? player->partSheets() : std::vector<std::string>());
    for (const ObjectSet* set : {&npcList(), &adornList(), &list()})
        set->forEach([](const Base& object) {
            if (object.visible) AtlasManager::setRetain(object.partSheets(), true);
        });
}

// Objects

void GameScene::add(Base& object) {
    if (object.id != 0) {
        // An object that the base class refuses is neither attached to the node nor displayed.
        if (!Scene::add(object)) return;
    } else {
        (object.getType() == ObjType::Npc ? npcList_ : adornList_).insert(object);
        object.onEnterScene();
    }
    addChild(object);
    object.updateDisplay();
}

void GameScene::del(Base& object) {
    if (object.id != 0) return Scene::del(object);
    // The check does the removal itself: the adornments are searched only if the NPCs did not hold
    // the object, and it fails when neither did.
    ensure(npcList_.erase(object) || adornList_.erase(object), "{} is not in the scene",
           object.node().name());
    object.onExitScene();
}

// Ticks

void GameScene::onFrameData(Tick tick, RawBlocks records, bool hasMore) {
    ticks_.addPart(std::move(records));
    if (hasMore) return;
    // Must be read before complete(), which may change what frame() returns.
    const bool isFirst = !frame();
    ticks_.complete(tick);
    if (isFirst) {
        // The display clock starts at the first tick's time; from 0 it would have the server's
        // whole past to catch up with.
        realtime_ = secondsOf(tick);
        GameInput::instance().init();
    }
    TickPlayback::instance().noteArrival();
}

void GameScene::FixedUpdate() {
    targetRealTime_ = secondsOf(ticks_.totalFrame());
    TickPlayback::instance().step(ticks_);
}

// Drawing

void GameScene::Update() {
    // Goes first because both the input and the clock ask NetDelay whether to run ahead. Input
    // then precedes the drawing, so a predicted move shows in this very frame.
    NetDelay::onFrame();
    now_ = Clock::instance().realtime();
    drawnHero_ = hero();
    if (!drawnHero_) return;

    ObjHuman& player = *drawnHero_;
    GameInput::instance().onFrame();
    advanceClock(player);
    drawAll(player);
    UIManager::moveLigh(CameraCtrl::worldToScreenPoint(player.displayX, player.displayZ));
    tellSafeZone(player);
}

void GameScene::advanceClock(ObjHuman& player) {
    const bool isAheadGo = NetDelay::isAheadGo();
    const ClockStep step = stepDisplayClock(realtime_, targetRealTime_, Stage::instance().deltaTime(),
                                            isAheadGo, NetDelay::getMaxDelay());
    realtime_ = step.realtime;
    // A predicted move began on the clock that was just given up, and would wait for it to come round again.
    if (step.snappedBack && isAheadGo) player.actionState.startFrame = ticks_.totalFrame();
}

void GameScene::drawAll(ObjHuman& player) {
    // The order matters: the hero moves, the camera follows him, and only then is the view taken
    // by which all other objects are drawn or skipped. Taken earlier, it would lag a frame behind.
    player.onFrame();
    player.onTransformChange();
    CameraCtrl::onFrame();
    player.onInView();

    const CameraCtrl::View view = CameraCtrl::view();
    // True on frames 0, 10, 20 and so on.
    const bool isFullFrame = Stage::instance().frameCount() % fullFrameInterval == 0;
    TapPicker picker(GameInput::instance().mousePosition);
    for (const ObjectSet* set : {&npcList(), &list()})
        set->forEach([&](Base& object) {
            if (&object == &player) return;
            draw(object, view, isFullFrame);
            picker.offer(object);
        });
    picker.resolve();
    // Adornments cannot be tapped, so they are not offered to the picker. Drawn last, they find
    // owners from the other lists already updated.
    adornList_.forEach([&](Base& object) { draw(object, view, isFullFrame); });
}

void GameScene::tellSafeZone(ObjHuman& player) const {
    const bool isShelter = player.isShelterZone();
    // The new state is stored in any case, but a tip appears only when it differs from the old
    // one.
    if (std::exchange(player.isShelter, isShelter) == isShelter) return;
    // Where canPK is unset, leaving a shelter brings no red warning.
    if (isShelter || !row_->canPK)
        Tip::show("进入安全区", {0, 1, 0});
    else
        Tip::show("离开安全区", {1, 0, 0});
}

} // namespace jade
