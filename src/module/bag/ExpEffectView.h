#pragma once

#include "component/Window.h"

namespace jade {

class Text;

/// The floating experience gain: the number is spelled out, bursts, and flies off as a light.
class ExpEffectView : public Window<ExpEffectView> {
public:
    static constexpr auto uiPath = "UI/Prefab/bag/ExpEffectView";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Call it after `show`. A gain that is still playing gives way; 0 or less does nothing.
    void playEff(std::int64_t exp);

private:
    void onInit() override;
    void onHide() override { stopEffect(); }

    void showNextDigit();
    void burst();
    void fade();
    void launchLight();
    void moveLight(const Ref<Node>& light, float progress);
    void finish();
    void stopEffect();

    Ref<Node> body_;
    Ref<Node> effects_; ///< Holds the sprites that are playing.
    Ref<Text> number_;
    std::string digits_;
};

} // namespace jade
