#pragma once

#include "component/Window.h"
#include "module/mainUI/HomeProxy.h"

namespace jade {

/// The badge that announces the next feature to open, and the description that a tap on it brings up.
class SystemOpenNoticePanel : public Window<SystemOpenNoticePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/SystemOpen/SystemOpenNoticePanel";

    void viewData(std::string_view noticeSystem, std::int64_t gap, OpenCountdown openType);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    /// Steps aside, left, while the banner of a run of kills is up where the badge stands.
    void keepClearOfKillBanner();
    void fillShortLayout(const SystemOpenRow& config);
    void fillPictureLayout(const SystemOpenRow& config);
    void openDescription();
    void closeDescription();
    void hideDescription();

    Ref<Node> description_; ///< The layout that the feature uses.
    Vec2 badgeHome_{0};     ///< The badge's own place.
};

} // namespace jade
