#include "component/FrameSprite.h"

#include "engine/core/Clock.h"
#include "manager/AtlasManager.h"
#include "utils/Timer.h"

#include <cmath>

namespace jade {
namespace {

constexpr int lastUnmirroredWay = 4;
constexpr double stillRedrawInterval = 2;
/// Keeps a moment that falls exactly on a frame's start from rounding down into the frame before.
constexpr double nudge = 1e-9;

FrameSprite::NextFrame singlePass(double elapsed, double totalTime, int frameCount) {
    if (elapsed > totalTime) return {frameCount - 1, true};
    return {totalTime > 0 ? FrameSprite::frameAt(elapsed / totalTime, frameCount) : 0};
}

/// A loop holds each of its frames for a whole number of the timer's frames, so that it runs evenly.
double heldFrames(double totalTime, int frameCount) {
    return std::max(1.0, std::floor(totalTime / frameCount / (1.0 / Timer::emulatorFrameRate())));
}

} // namespace

int FrameSprite::frameAt(double fraction, int frameCount) {
    const double frame = std::floor(frameCount * fraction + nudge);
    return frame > 0 ? static_cast<int>(std::min<double>(frame, frameCount - 1)) : 0;
}

void FrameSprite::showFrame(int frame, bool notFlip) {
    if (!info) return;
    lastFrame = frame;
    const int sheetAction = info->defalutAction.value_or(action);
    const bool isMirrored = !info->defalutWay && way > lastUnmirroredWay && !notFlip;
    const int sheetWay = info->defalutWay.value_or(isMirrored ? AtlasInfo::wayTotal - way : way);
    const FrameInfo* found = info->frame(sheetAction, sheetWay, frame);
    if (!found) return;

    const float flip = isMirrored ? -1 : 1;
    if (found == frameInfo && scale * flip == drawnWidthScale_ && !isStillDue(sheetAction)) return;
    frameInfo = found;
    drawnWidthScale_ = scale * flip;

    const FrameQuad quad{found->quad.center * Vec2(scale * flip, scale), found->quad.size * scale, flip};
    sourceWidth = quad.size.x;
    sourceHeight = quad.size.y;
    viewHeight = std::max(viewHeight.value_or(quad.top()), quad.top());
    onUpdateTexture(*found, quad);
}

/// An action of one frame is drawn again now and then, because only drawing notices that its page has
/// arrived, and only drawing keeps the page from being freed.
bool FrameSprite::isStillDue(int sheetAction) {
    if (info->lastFrame(sheetAction) != 0) return false;
    const double now = Clock::instance().realtime();
    if (!stillSince_) stillSince_ = now;
    if (now - *stillSince_ < stillRedrawInterval) return false;
    stillSince_ = now;
    return true;
}

FrameSprite::NextFrame FrameSprite::getNextFrame(bool isLoop, int sheetAction, double totalTime) const {
    const int count = frameCountOf(sheetAction);
    if (!isLoop) return singlePass(Clock::instance().realtime() - lastTime, totalTime, count);
    const double shown = std::floor(static_cast<double>(Timer::frameCount()) / heldFrames(totalTime, count));
    return {static_cast<int>(std::fmod(shown, count))};
}

FrameSprite::NextFrame FrameSprite::getNextFrame(bool isLoop, int sheetAction, double totalTime,
                                                 double realtime, double startTime) const {
    const int count = frameCountOf(sheetAction);
    if (!isLoop) return singlePass(std::max(0.0, realtime - startTime), totalTime, count);
    const double period = heldFrames(totalTime, count) * count / Timer::emulatorFrameRate();
    const double passes = realtime / period + nudge;
    return {frameAt(passes - std::floor(passes), count)};
}

double FrameSprite::getTotalTime(int sheetAction) const {
    return AtlasManager::getTotalTime(res, info ? info->defalutAction.value_or(sheetAction) : sheetAction);
}

/// An action that the sheet lacks counts as one frame, so that a pass of it still comes to an end.
int FrameSprite::frameCountOf(int sheetAction) const {
    return (info ? info->lastFrame(sheetAction).value_or(0) : 0) + 1;
}

} // namespace jade
