#pragma once

#include "component/FrameSprite.h"
#include "manager/PoolManager.h"

namespace jade {

class RawGraphic;

/// A frame animation inside a window. It takes no pointer hits.
///
///     effect_ = UISprite::playOn(find<Node>("effectNode"), "UI/Effect/10062");
///     ...
///     PoolManager::push(TYPE_UI_SPRITE, *effect_);
class UISprite final : public ScriptBehaviour, public FrameSprite {
public:
    /// A new one on a node of its own.
    static UISprite& create();
    /// One from the pool, or a new one, shown at the origin of `parent` and loaded.
    static UISprite& playOn(Node& parent, std::string_view sheet, std::optional<double> passTime = {},
                            bool once = false);

    /// Plays a sheet from its first frame; an empty path, or a missing sheet, shows nothing. One pass takes
    /// `passTime` seconds, or else the sheet's own time. Played `once`, the sprite then returns to its pool.
    void load(std::string_view sheet, std::optional<double> passTime = {}, bool once = false);
    /// Goes on, and is seen again.
    void play();
    /// Halts, and is not seen.
    void stop();

    /// Undoes what its last owner did to it.
    void onPopped();

    RawGraphic& graphic() const { return *graphic_; }

    std::optional<double> totalTime;
    bool notLoop = false;

private:
    void Awake() override;
    void Update() override;
    void onUpdateTexture(const FrameInfo& frame, const FrameQuad& quad) override;

    Ref<RawGraphic> graphic_;
};

inline constexpr PoolType<UISprite> TYPE_UI_SPRITE{"TYPE_UI_SPRITE"};

} // namespace jade
