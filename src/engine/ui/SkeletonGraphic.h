#pragma once

#include "engine/render/ImageTarget.h"
#include "engine/ui/Graphic.h"

namespace jade {

/// An animated picture in the UI. Its sheet names its sprites "ANIMATION/N", from 0; each is drawn at its
/// native size with its pivot on the node's.
class SkeletonGraphic final : public Graphic, public ImageTarget {
public:
    /// The animation goes on, or starts when its frames arrive.
    void setUrl(std::string_view path, Callback<> onShown = {}) { bind(path, std::move(onShown)); }
    void setTemplateUrl(std::string_view path) { bindFromTemplate(path); }
    /// Shows a sheet that is at hand, or nothing.
    void setSheet(std::shared_ptr<const std::vector<SpritePtr>> sheet);

    /// Starts an animation from its first frame. When the sheet lacks it, the sheet's first animation plays.
    /// One that does not loop stays on its last frame and calls `onComplete`.
    void play(std::string_view animation, bool loop = true, Callback<> onComplete = {});
    /// Starts the current animation again.
    void initialize() { play(std::string(animation_), loop_); }
    const std::string& animation() const { return animation_; }
    int frame() const { return frame_; }

    Kind kind() const override { return Kind::Sheet; }
    Object& object() override { return *this; }

    float framesPerSecond = 10;

private:
    class Player;

    void attached() override;
    void showPicture(const Picture& picture, bool isFinal) override;
    void buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) override;
    void chooseFrames();
    void advance(double seconds);

    std::shared_ptr<const std::vector<SpritePtr>> sheet_;
    std::vector<SpritePtr> frames_;
    std::string animation_;
    Callback<> onComplete_;
    double elapsed_ = 0;
    int frame_ = 0;
    bool loop_ = true;
};

} // namespace jade
