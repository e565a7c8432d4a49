#include "scene/obj/SceneSprite.h"

#include "manager/AtlasManager.h"
#include "scene/obj/SpriteTables.h"

namespace jade {
namespace {

constexpr double pageCheckInterval = 0.3;
constexpr double never = std::numeric_limits<double>::infinity();
/// What can be tapped of a body that has not been drawn yet.
constexpr Vec2 undrawnSize{50, 90};

} // namespace

void SceneSprite::load(std::string_view sheet, Ref<AtlasInfo> standIn) {
    res = sheet;
    defalutModelInfo_ = std::move(standIn);
    srcInfo_ = nullptr;
    reload_ = !sheet.empty();
    // 0 makes the check due at once, while infinity keeps a sprite without a sheet from ever
    // checking.
    nextPageCheck_ = reload_ ? 0 : never;
    isRealyAllAtlas_ = false;
    drawFrom(nullptr);
    setRenderEnabled(false);
}

void SceneSprite::reset() {
    load({});
    setColor({});
    sourceWidth = undrawnSize.x;
    sourceHeight = undrawnSize.y;
}

void SceneSprite::play() {
    isPlay = true;
    setRenderEnabled(true);
}

void SceneSprite::stop() {
    isPlay = false;
    setRenderEnabled(false);
}

void SceneSprite::setDrawScale(float factor) {
    // Without this, `show` would see the same frame, action and way, return early and keep the old
    // scale.
    if (std::exchange(scale, factor) != factor) frameInfo = nullptr;
}

void SceneSprite::setColor(Color tint, bool torpid) {
    color = tint;
    grey = pause_ = torpid;
}

void SceneSprite::checkPages(double now) {
    nextPageCheck_ = now + pageCheckInterval;
    // The flag is cleared as it is read, so each `load` asks for its sheet once, however often the
    // pages are checked.
    if (std::exchange(reload_, false)) srcInfo_ = AtlasManager::load(res);
    if (srcInfo_ && AtlasManager::checkIsUnload(*srcInfo_)) AtlasManager::loadAllModelAtlas(*srcInfo_);

    const bool isLoaded = srcInfo_ && AtlasManager::isLoadedAllModelAtlas(*srcInfo_);
    isRealyAllAtlas_ = isLoaded || defalutModelInfo_;
    const Ref<AtlasInfo>& wanted = isLoaded || !defalutModelInfo_ ? srcInfo_ : defalutModelInfo_;
    if (wanted != info) drawFrom(wanted);
    // Asking for the page is what tells the atlas that it is still in use.
    if (drawn_) material_ = AtlasManager::getMaterial(*info, *drawn_);
}

void SceneSprite::drawFrom(Ref<AtlasInfo> sheet) {
    info = std::move(sheet);
    frameInfo = drawn_ = nullptr;
    material_.reset();
    clipAction_.reset();
    viewHeight.reset();
    lastFrame = 0;
}

SceneSprite::Clip SceneSprite::clip(int sheetAction) {
    if (!isPlay) return {};
    if (std::exchange(clipAction_, sheetAction) != sheetAction) {
        // Worked out once for each action and kept until `drawFrom` clears `clipAction_`. Frames
        // count from 0, so a last frame of 7 makes 8; no sheet, or no such action, makes an empty
        // clip.
        const auto last = info ? info->lastFrame(info->defalutAction.value_or(sheetAction)) : std::nullopt;
        clip_ = last ? Clip{*last + 1, getTotalTime(sheetAction)} : Clip{};
    }
    return clip_;
}

void SceneSprite::show(int sheetAction, int sheetWay, int frame) {
    // A torpid sprite holds its frame number, but can still change action and way.
    if (pause_) frame = lastFrame;
    if (frameInfo && frame == lastFrame && sheetAction == action && sheetWay == way) return;
    action = sheetAction;
    way = sheetWay;
    showFrame(frame, info && info->notFlip);
}

void SceneSprite::onUpdateTexture(const FrameInfo& frame, const FrameQuad& quad) {
    // A new material is needed only when the frame lies on another texture than the last one.
    if (!drawn_ || drawn_->texturePath != frame.texturePath)
        material_ = AtlasManager::getMaterial(*info, frame);
    drawn_ = &frame;
    corners_ = quad.corners();
    for (Vec2& corner : corners_) corner += quad.center;
    // The shift is mirrored with the frame: with `flip` at -1 an x of 6 moves the corners by -6,
    // and y is unaffected.
    if (const auto offset = needOffset ? excel::WeaponOffset.find(frame.name) : nullptr)
        for (Vec2& corner : corners_) corner += Vec2(offset->x * quad.flip, offset->y);
}

bool SceneSprite::makeQuad(Quad& quad, bool& isGrey) const {
    if (!drawn_ || !material_->texture) return false;
    quad = {corners_, drawn_->texels, material_->texture.get(), color};
    isGrey = grey;
    return true;
}

} // namespace jade
