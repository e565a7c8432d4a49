#pragma once

#include "component/FrameSprite.h"
#include "engine/render/WorldRenderer.h"

namespace jade {

/// One animated layer of an object of the map: a body, a weapon, all of an effect. The layers of an object
/// share its node, and `offsetY` orders them.
class SceneSprite final : public WorldRenderer, public FrameSprite {
public:
    /// What the sheet that is drawn has for one action.
    struct Clip {
        int frameCount = 0; ///< 0 when it lacks the action.
        double seconds = 0;
    };

    /// Takes another sheet, or with an empty path none. It is not read until the sprite is drawn, so a layer
    /// that stays hidden costs no loading. `standIn` is drawn while its pages are on their way.
    void load(std::string_view sheet, Ref<AtlasInfo> standIn = {});
    /// Forgets the sheet and the colour, for the owner's next use.
    void reset();
    void play();
    void stop();
    void setDrawScale(float factor);
    /// A `torpid` sprite is grey, and keeps to the frame that it has.
    void setColor(Color tint, bool torpid = false);

    /// The first step of each frame in view: reads the sheet, and sees whether its pages have come.
    void onInView(double now) {
        if (isPlay && now >= nextPageCheck_) checkPages(now);
    }
    /// Empty for a sprite that is stopped or has no sheet.
    Clip clip(int sheetAction);
    void show(int sheetAction, int sheetWay, int frame);
    /// It stays off until all pages of the sheet, or a stand-in, are there.
    void setRenderEnabled(bool value) { setEnabled(value && isRealyAllAtlas_); }

    bool makeQuad(Quad& quad, bool& isGrey) const override;

    bool needOffset = false; ///< A weapon in a woman's hand, which is not where a man's is.

private:
    void checkPages(double now);
    void drawFrom(Ref<AtlasInfo> sheet);
    void onUpdateTexture(const FrameInfo& frame, const FrameQuad& quad) override;

    double nextPageCheck_ = std::numeric_limits<double>::infinity();
    std::optional<int> clipAction_;
    Clip clip_;
    std::array<Vec2, 4> corners_{};
    const FrameInfo* drawn_ = nullptr;
    std::shared_ptr<const Material> material_;
    Ref<AtlasInfo> srcInfo_;
    Ref<AtlasInfo> defalutModelInfo_;
    bool reload_ = false;
    bool isRealyAllAtlas_ = false;
    bool pause_ = false;
};

} // namespace jade
