#pragma once

#include "component/UIBase.h"

namespace jade {

class Text;

/// A number that bursts from a hit, stays a moment and floats away. There are eight, used in turn.
class HitNum : public Cell<HitNum> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/HitNum";
    enum Font { hitFont, criticalFont, greenFont };

    /// Shows `tag` and then `hp` over a point of the ground, from the next frame on.
    static void show(double x, double z, std::string_view tag, std::optional<std::int64_t> hp, float zoom,
                     Font font);
    static void onSceneDestroy();

private:
    struct Numbers;
    enum class Phase { Armed, Pop, Regrow, Overshoot, Hold, Rise };

    void Awake() override;
    void Update() override;
    void begin();
    void draw(float progress);
    void stop();

    Ref<Text> text_;
    Phase phase_ = Phase::Armed;
    double phaseStart_ = 0;
    double x_ = 0, z_ = 0;
    Vec2 place_{0};
    float zoom_ = 1;
};

} // namespace jade
