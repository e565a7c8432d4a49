/*
 * Turns presses on the map and held movement keys into messages to the server, and on a slow line
 * also starts the hero's action locally. Each onFrame first reads a tap into mousePosition, which
 * GameScene hands to its TapPicker in the same frame, and then steers by the keys through joystick
 * and joystickStop. lastDirection_ is what keeps a held direction from being sent again and again;
 * resetting it makes the next direction count as new.
 */
#include "scene/GameInput.h"

#include "Config.h"
#include "Global.h"
#include "engine/input/Input.h"
#include "engine/nodes/Stage.h"
#include "engine/render/Camera.h"
#include "module/misc/Tip.h"
#include "scene/GameScene.h"
#include "scene/NetDelay.h"
#include "scene/Path.h"
#include "scene/obj/ObjHuman.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// In seconds.
constexpr double tapPauseAfterDrag = 0.1;
constexpr double movePauseAfterSkill = 0.3;
constexpr double predictionInterval = 0.5;
constexpr double secondTapWindow = 2;

constexpr int cellsAhead = 10;
constexpr double cell = GroundGrid::gridSize;

/// A finger counts when it comes down, and the mouse when its button comes up.
const Pointer* pressOnTheMap() {
    const std::span<const Pointer> touches = Input::instance().touches();
    if (touches.empty() || touches.front().beganOverUi) return nullptr;
    const Pointer& first = touches.front();
    return (Config::isPhone() ? first.began : first.ended && !first.over) ? &first : nullptr;
}

// Points are measured from the middle of the screen, hence the comparison with half its size.
bool isOnScreen(Vec2 point) {
    const Vec2 half = Stage::instance().screenSize() / 2.f;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

/// Starts an action of the hero's without waiting for the server.
void predict(ObjHuman& hero, Action action, const ActionState::Arguments& arguments) {
    hero.actionState.init(STATE_NORMAL, action, arguments);
    // The action starts on the display clock, by which the hero is drawn, and not on the last tick
    // played.
    hero.actionState.startFrame = hero.getScene().displayTick();
}

} // namespace

void GameInput::walkTo(GroundPoint point) {
    Msg::sceneMove(floored(point.x), floored(point.z));
}

void GameInput::init() {
    isSSAheadGo = false;
    lastStopSSAheadGoFrame.reset();
}

void GameInput::onFrame() {
    readTap();
    steerByKeys();
}

// Taps

void GameInput::readTap() {
    // A tap lives for one frame only; without this reset it would be picked again in the next.
    mousePosition.reset();
    const Pointer* press = pressOnTheMap();
    if (!press) return;
    AudioManager::playSystem("click");
    if (!isOnScreen(press->position) || Timer::now() - lastJoystickDragTime <= tapPauseAfterDrag) return;
    const Vec2 ground = Camera::instance().screenToWorld(press->position);
    mousePosition = {ground.x, ground.y};
}

void GameInput::onGroundTap(GroundPoint point) {
    if (!Global::instance().isHunt) {
        lastHuntTap_.reset();
        return walkTo(point);
    }
    // One stray tap must not end the hunt.
    const std::optional<double> previous = std::exchange(lastHuntTap_, Timer::now());
    // Taps at 10 s and 11.5 s end the hunt. With the second at 12 s the tip shows again, and that
    // tap becomes the first of a new pair.
    if (!previous || Timer::now() - *previous >= secondTapWindow)
        return Tip::show("再次点击地面，取消自动挂机");
    Msg::skillHunt(0);
    walkTo(point);
}

// Steering

std::optional<GameInput::Direction> GameInput::heldKeys() {
    const Keyboard& keyboard = Keyboard::instance();
    const auto axis = [&](char less, char more) {
        // With both keys of an axis down, 'd' wins over 'a' and 'w' over 's'.
        return keyboard.isDown(Key(more)) ? 1 : keyboard.isDown(Key(less)) ? -1 : 0;
    };
    const Direction direction{axis('a', 'd'), axis('s', 'w')};
    return direction == Direction() ? std::nullopt : std::optional(direction);
}

void GameInput::steerByKeys() {
    const std::optional<Direction> keys = heldKeys();
    const bool wereHeld = std::exchange(wereKeysHeld_, keys.has_value());
    // Forgetting the direction makes keys that are still held count as a turn once the hero may
    // move again, so the wish is sent anew.
    if (!canMove())
        lastDirection_.reset();
    else if (keys)
        joystick(keys->dx, keys->dz);
    else if (wereHeld && lastDirection_)
        joystickStop();
}

bool GameInput::canMove() const {
    const ObjHuman* hero = GameScene::hero();
    if (!hero || Timer::now() - lastUseSkillTime_ < movePauseAfterSkill) return false;
    const Action shown = hero->actionState.shownAction();
    return shown == ACTION_STAND || shown == ACTION_RUN || shown == ACTION_ATTACK_READY ||
           shown == ACTION_COLLECT;
}

void GameInput::onUseSkill() {
    // The drag time is set too, so that the press which used the skill is not also read as a tap
    // on the ground.
    lastUseSkillTime_ = lastJoystickDragTime = Timer::now();
}

// Finds a way past a wall by testing the neighbouring cells. A straight push gains a sideways
// part: {0, 1} becomes {1, 1} if the right cell is free, else {-1, 1} if the left one is. A
// diagonal push loses its blocked parts: {1, 1} with a wall on the right becomes {0, 1}.
GameInput::Direction GameInput::alongWall(GroundPoint start, Direction direction) {
    const auto isFree = [&](int dx, int dz) {
        return !Path::isWall({start.x + dx * cell, start.z + dz * cell});
    };
    const auto [dx, dz] = direction;
    if (dx == 0) return {isFree(1, 0) ? 1 : isFree(-1, 0) ? -1 : 0, dz};
    if (dz == 0) return {dx, isFree(0, 1) ? 1 : isFree(0, -1) ? -1 : 0};
    return {isFree(dx, 0) ? dx : 0, isFree(0, dz) ? dz : 0};
}

void GameInput::joystick(int dx, int dz) {
    ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    const GroundPoint start = Path::getCenterXz({hero->x, hero->z});
    const GroundPoint target = Path::through(start, dx, dz, cellsAhead);
    // A target equal to the start means that not even the first cell ahead can be entered.
    const Direction direction = target == start ? alongWall(start, {dx, dz}) : Direction{dx, dz};
    const bool hasTurned = std::exchange(lastDirection_, direction) != direction;

    // Without prediction the server does the moving and needs to hear of turns only. With it, the
    // run is started afresh at each turn and again after every half second, as its target lies at
    // most ten cells off.
    if (!isSSAheadGo && !NetDelay::isAheadGo()) {
        if (hasTurned) Msg::sceneJoystick(direction.dx, direction.dz);
    } else if (hasTurned || (lastPredictedMove_ && Timer::now() - *lastPredictedMove_ > predictionInterval)) {
        predict(*hero, ACTION_RUN, {hero->x, hero->z, target.x, target.z});
        walkTo(target);
        isSSAheadGo = true;
        lastPredictedMove_ = Timer::now();
    }
}

void GameInput::joystickStop() {
    lastDirection_.reset();
    if (NetDelay::isAheadGo()) {
        ObjHuman* hero = GameScene::hero();
        if (!hero) return;
        predict(*hero, ACTION_STAND, {hero->x, hero->z, static_cast<double>(hero->way)});
        // Walking to the hero's own place makes the server end the run where the prediction did.
        walkTo({hero->x, hero->z});
    } else {
        Msg::sceneJoystickStop();
    }
    stopSSAheadGo();
}

void GameInput::stopSSAheadGo() {
    isSSAheadGo = false;
    // Before the first tick the display clock has no meaningful time to record.
    if (const GameScene* scene = GameScene::current(); scene && scene->frame())
        lastStopSSAheadGoFrame = scene->displayTick();
}

// Sends nothing: with both fields cleared, steerByKeys sees no earlier steering that it would have
// to stop.
void GameInput::clearJoystickState() {
    wereKeysHeld_ = false;
    lastDirection_.reset();
}

} // namespace jade
