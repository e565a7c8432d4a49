/*
 * Maps actions to sheet animations for each kind of figure, and picks the frame to show. The
 * tables are built once by layering entries with with(). transition looks up the action shown,
 * times it by the scene's clock, updates the figure's layers and, when a Once entry has run out,
 * moves the state on to its follow-up.
 */
#include "scene/action/BaseAction.h"

#include "common/obj/Obj.h"
#include "scene/GameScene.h"
#include "scene/obj/SceneSprite.h"

namespace jade {
namespace {

using enum BaseAction::Play;

/// The numbers of the animations in a figure's sheet.
namespace sheet {
enum { npcStand = 0, stand = 1, run = 3, attack = 4, cast = 5, hit = 6, die = 8, gather = 9, ready = 12 };
}

/// Loops run on one clock for all, so figures of the same timing step in unison.
std::optional<int> loopFrame(const SceneSprite::Clip& clip, double now) {
    // Tested before the length, so a still picture is shown even with a length of 0. For longer
    // clips without a length there is no frame, and the layer keeps the one it had.
    if (clip.frameCount == 1) return 0;
    if (clip.seconds <= 0) return std::nullopt;
    const double passes = now / clip.seconds;
    // At 7.3 s a clip of 2 s has made 3.65 passes, so the share is 0.65.
    return FrameSprite::frameAt(passes - std::floor(passes), clip.frameCount);
}

int passFrame(const SceneSprite::Clip& clip, double elapsed) {
    // A clip without a length counts as finished.
    return FrameSprite::frameAt(clip.seconds > 0 ? elapsed / clip.seconds : 1, clip.frameCount);
}

constexpr BaseAction playerEntries = BaseAction().with({
    {ACTION_STAND, {sheet::stand}},
    {ACTION_RUN, {sheet::run}},
    {ACTION_ATTACK, {sheet::attack, Once, ACTION_ATTACK_READY}},
    {ACTION_ATTACK2, {sheet::cast, Once, ACTION_ATTACK_READY}},
    {ACTION_COLLECT, {sheet::gather}},
    {ACTION_CHOP, {sheet::stand, Once}},
    {ACTION_HIT, {sheet::hit, Once}},
    {ACTION_DIE, {sheet::die}},
    {ACTION_HIT_BACK, {sheet::hit, Once}},
    {ACTION_DASH, {sheet::run, Hold}},
    {ACTION_DASH_BACK, {sheet::hit, Once}},
    {ACTION_ATTACK_READY, {sheet::ready, Once, ACTION_STAND, 0.5}},
});

} // namespace

constinit const BaseAction HumanAction = playerEntries;
// Only the ready entry differs: the stance is held for 1.6 s after its clip instead of 0.5 s.
constinit const BaseAction HumanAction_Mage =
    playerEntries.with({{ACTION_ATTACK_READY, {sheet::ready, Once, ACTION_STAND, 1.6}}});
constinit const BaseAction HumanAction_Taoist = playerEntries;

// Attacks name no follow-up and so end in ACTION_STAND. There is no entry for ACTION_DIE or
// ACTION_CHOP, and for those transition changes nothing.
constinit const BaseAction MonsterAction = BaseAction().with({
    {ACTION_STAND, {sheet::stand}},
    {ACTION_RUN, {sheet::run}},
    {ACTION_ATTACK, {sheet::attack, Once}},
    {ACTION_ATTACK2, {sheet::cast, Once}},
    {ACTION_COLLECT, {sheet::gather}},
    {ACTION_HIT, {sheet::hit, Once}},
    {ACTION_HIT_BACK, {sheet::run, Once}},
    {ACTION_DASH, {sheet::run, Hold}},
    {ACTION_DASH_BACK, {sheet::run, Once}},
    {ACTION_ATTACK_READY, {sheet::ready, Once, ACTION_STAND, 0.5}},
});

constinit const BaseAction NpcAction = BaseAction().with({{ACTION_STAND, {sheet::npcStand}}});

void BaseAction::transition(Obj& obj) const {
    ActionState& state = obj.actionState;
    const Entry* entry = find(state.shownAction());
    if (!entry) return;

    const GameScene& scene = obj.getScene();
    const bool goesOn = entry->play == Hold && state.prevAction == state.action;
    // If a dash that began at frame 100 is sent again at 110, then at 116 it is 16 frames old, not
    // 6.
    const double elapsed = scene.secondsSince(goesOn ? state.prevStartFrame : state.startFrame);
    const int sheetWay = FrameSprite::wayToResWay(static_cast<int>(obj.way));
    bool isOver = false;
    for (const PartType type : {PART_SHADOW, PART_WING, PART_BODY, PART_WEAPON}) {
        SceneSprite* part = obj.part(type);
        if (!part) continue;
        part->onInView(scene.now());
        const SceneSprite::Clip clip = part->clip(entry->name);
        part->setRenderEnabled(clip.frameCount > 0);
        // A layer without this animation is hidden and has no say in when the action is over.
        if (clip.frameCount == 0) continue;

        const auto frame = entry->play == Loop ? loopFrame(clip, scene.now()) : passFrame(clip, elapsed);
        if (frame) part->show(entry->name, sheetWay, *frame);
        const double lasts = clip.seconds + entry->delay;
        // One layer that has run out is enough to end the action. A clip of 0.4 s with a delay of
        // 0.5 s is over after 0.9 s.
        isOver |= entry->play == Once && (elapsed > lasts || lasts <= 0);
    }
    // Left until after the loop, so the layers all show the same action in this frame.
    if (isOver) state.setMotion(entry->to);
}

} // namespace jade
