#pragma once

#include "component/Window.h"

namespace jade {

class UISprite;

/// The defence's toolbar on the main screen: start the waves, call the guards, place archers and mages with
/// their tokens, and inspire the guards.
class ExpMissionMini : public Window<ExpMissionMini> {
public:
    static constexpr auto uiPath = "UI/Prefab/ExpMission/ExpMissionMini";
    static constexpr std::optional<UILayer> shownOn = UILayer::mainUILayer;

    /// Shows the toolbar again, with the tokens of the bag, while it is shown.
    static void refresh();

    std::int64_t callCur = 0, roundCur = 0;
    int showInspire = 0;
    bool visible = false;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    /// Shows the effect of the inspiring while the hero hunts, and the ground that a token covers while it
    /// is pressed.
    void Update() override;
    void drawToken(std::string_view path, const std::string& itemId);
    void onToken(const std::string& itemId) const;
    bool isOverToken(Vec2 point) const;

    Ref<UISprite> inspireEffect_;
};

} // namespace jade
