/*
 * Plays a numbered run of sprites from a sheet. play() and a newly shown sheet both go through
 * chooseFrames, which collects the frames by name; the Player added in attached() then calls
 * advance(), which picks the frame from the elapsed time and rebuilds the mesh when it changes.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/nodes/Stage.h"

#include <fmt/format.h>

namespace jade {

/// Gives the graphic beside it the time of each frame. The graphic of a copied node makes its own.
class SkeletonGraphic::Player final : public ScriptBehaviour {
public:
    explicit Player(SkeletonGraphic& graphic) : graphic_(graphic) { setEnabled(true); }

private:
    void Update() override {
        if (graphic_) graphic_->advance(Stage::instance().deltaTime());
    }

    Ref<SkeletonGraphic> graphic_;
};

void SkeletonGraphic::attached() {
    onComplete_ = {};
    node().addComponent<Player>(*this);
    resumeBinding();
}

void SkeletonGraphic::setSheet(std::shared_ptr<const std::vector<SpritePtr>> sheet) {
    unbind();
    showPicture({.sheet = std::move(sheet)}, true);
}

void SkeletonGraphic::showPicture(const Picture& picture, bool) {
    sheet_ = picture.sheet;
    chooseFrames();
}

void SkeletonGraphic::play(std::string_view animation, bool loop, Callback<> onComplete) {
    animation_ = animation;
    loop_ = loop;
    // A callback still waiting from an earlier animation is dropped without being called.
    onComplete_ = std::move(onComplete);
    elapsed_ = 0;
    chooseFrames();
}

void SkeletonGraphic::chooseFrames() {
    frames_.clear();
    // Keeps the index valid for the new list. elapsed_ stays, so the next advance() returns to the
    // frame that the time calls for.
    frame_ = 0;
    invalidateMesh();
    if (!sheet_ || sheet_->empty()) return;

    // The number looked for is the count found so far, so frames_ must be empty at the start and a
    // gap ends the run: 0, 1, 3 gives two frames.
    const auto gather = [this](std::string_view animation) {
        for (;;) {
            const auto next =
                std::ranges::find(*sheet_, fmt::format("{}/{}", animation, frames_.size()), &Sprite::name);
            if (next == sheet_->end()) return;
            frames_.push_back(*next);
        }
    };
    gather(animation_);
    const std::string_view firstName = sheet_->front()->name;
    if (frames_.empty()) gather(firstName.substr(0, firstName.rfind('/')));
    if (frames_.empty()) frames_.push_back(sheet_->front()); // A still picture.
}

// Time passes without frames too, so that whoever waits for the end is not held up by a missing picture.
void SkeletonGraphic::advance(double seconds) {
    elapsed_ += seconds;
    const auto reached = static_cast<std::int64_t>(elapsed_ * framesPerSecond);
    const std::int64_t count = std::max<std::int64_t>(std::ssize(frames_), 1);
    // With 4 frames at 10 per second, 0.65 seconds reach 6: a loop shows frame 2, a single run
    // stays on 3.
    const int frame = static_cast<int>(loop_ ? reached % count : std::min(reached, count - 1));
    if (std::exchange(frame_, frame) != frame) invalidateMesh();
    // Emptied before the call, so it runs once and may itself call play() with a new callback.
    if (!loop_ && reached >= count) std::exchange(onComplete_, {})();
}

void SkeletonGraphic::buildMesh(std::vector<Quad>& mesh, float) {
    if (frames_.empty()) return;
    const Sprite& sprite = *frames_[frame_];
    const Vec2 corner = -sprite.nativeSize() * sprite.pivot;
    mesh.push_back(Quad::of({corner, corner + sprite.nativeSize()}, sprite.texture.get(), sprite.area));
}

} // namespace jade
