/*
 * Plays a sheet of frames on a child graphic. `load` resets the playback state and shows the first
 * frame, and `Update` then advances it while a sheet is loaded and `isPlay` is set. A sprite that
 * plays once pushes itself to the pool when its pass ends.
 */
#include "component/UISprite.h"

#include "engine/core/Clock.h"
#include "engine/ui/RawImage.h"
#include "manager/AtlasManager.h"

namespace jade {

UISprite& UISprite::create() {
    // The tables of the tutorial know the node by this name.
    return Node::create("scene.obj.UISprite").addComponent<UISprite>();
}

UISprite& UISprite::playOn(Node& parent, std::string_view sheet, std::optional<double> passTime, bool once) {
    UISprite& sprite = PoolManager::take(TYPE_UI_SPRITE);
    parent.addChild(sprite);
    sprite.load(sheet, passTime, once);
    return sprite;
}

void UISprite::Awake() {
    // A copy of the node brings its graphic along.
    const std::vector<RawGraphic*> copied = node().getComponentsInChildren<RawGraphic>(true);
    // Taking over the copied graphic keeps the copy from getting a second one.
    graphic_ = copied.empty() ? RawGraphic::create() : *copied.front();
    addChild(*graphic_);
    setEnabled(true);
}

void UISprite::load(std::string_view sheet, std::optional<double> passTime, bool once) {
    res = sheet;
    totalTime = passTime;
    notLoop = once;
    viewHeight.reset();
    scale = 1;
    lastTime = Clock::instance().realtime();
    // A sprite from the pool must not go on showing its last owner's frame.
    frameInfo = nullptr;
    info = nullptr;
    graphic_->setTexture(nullptr);

    info = AtlasManager::load(res);
    // Without a sheet `Update` returns at once, and the graphic stays without a texture.
    if (!info) return;
    // An action that the sheet lacks falls back to 0, or to 1 if 0 is missing too.
    if (!info->hasAction(action)) action = info->hasAction(0) ? 0 : 1;
    showFrame(0, info->notFlip);
}

void UISprite::play() {
    isPlay = true;
    graphic_->SetActive(true);
}

void UISprite::stop() {
    isPlay = false;
    graphic_->SetActive(false);
}

// `action` and `way` are reset here and not in `load`, so loading another sheet on a held sprite
// keeps its action where that sheet has it.
void UISprite::onPopped() {
    setRotate(0);
    graphic_->setColor({});
    graphic_->grey = false;
    action = way = 1;
    play();
}

void UISprite::Update() {
    if (!info || !isPlay) return;
    const int sheetAction = info->defalutAction.value_or(action);
    const NextFrame next =
        getNextFrame(!notLoop, sheetAction, totalTime ? *totalTime : getTotalTime(sheetAction));
    showFrame(next.frame, info->notFlip);
    // The push comes last, so nothing here touches the sprite once the pool has it.
    if (next.isFinished) PoolManager::push(TYPE_UI_SPRITE, *this);
}

void UISprite::onUpdateTexture(const FrameInfo& frame, const FrameQuad& quad) {
    graphic_->setUrl(frame.texturePath);
    graphic_->setQuad({quad.corners(), frame.texels});
    graphic_->setPos(quad.center);
}

} // namespace jade
