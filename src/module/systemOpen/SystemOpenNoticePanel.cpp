/*
 * Shows a badge for the next feature to open, and a description in one of two layouts. `viewData`
 * fills the badge and the chosen layout and points `description_` at it; opening and closing then
 * work on that pointer alone. While the window is shown, a check at each frame moves the badge
 * away from the kill banner and back again.
 */
#include "module/systemOpen/SystemOpenNoticePanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/mainUI/MainUI.h"
#include "utils/Text.h"

namespace jade {

void SystemOpenNoticePanel::onInit() {
    find<Button>("NoticeOpen/icon").setClick(this, &SystemOpenNoticePanel::openDescription);
    for (const auto* path : {"NoticeType1/Confirm", "NoticeType2/Continue"})
        find<Button>(path).setClick(this, &SystemOpenNoticePanel::closeDescription);
    UISprite::playOn(find<Node>("NoticeOpen/noticeOpenBg"), "UI/Effect/10010");
    // Read once, before the badge has ever been moved; each later shift is measured from here.
    badgeHome_ = find<Node>("NoticeOpen").getPos();
}

void SystemOpenNoticePanel::onShow() {
    // Both lie by the right edge, and the banner's place is its own; it is up for a few seconds, on screens
    // of any shape, so the badge looks at each frame.
    repeatWhileShown({this, &SystemOpenNoticePanel::keepClearOfKillBanner}, 0);
    // Places the badge at once instead of waiting for the first repeat.
    keepClearOfKillBanner();
}

// Only hides the layout; unlike `closeDescription`, it sends no event.
void SystemOpenNoticePanel::onHide() {
    hideDescription();
}

void SystemOpenNoticePanel::keepClearOfKillBanner() {
    constexpr float apart = 6;
    Node& badge = find<Node>("NoticeOpen");
    Vec2 place = badgeHome_;
    const MainUI* hud = MainUI::ifBuilt();
    if (const Node* banner = hud ? hud->find("KillView(Clone)") : nullptr; banner && banner->isShown()) {
        // Where the badge would be at home; the layers are not scaled.
        const Vec2 back = badgeHome_ - badge.getPos();
        // Testing the home place, not the present one, keeps the badge steady. Otherwise it would
        // step aside, find no overlap, go back and overlap again at the next frame.
        const Rect home{badge.worldRect().min + back, badge.worldRect().max + back};
        const Rect bar = banner->worldRect();
        // With the badge's right edge at 500 and the banner's left edge at 460, the shift is 500 -
        // 460 + 6 = 46, which leaves the badge ending at 454, 6 short of the banner.
        if (home.overlaps(bar)) place.x -= home.max.x - bar.min.x + apart;
    }
    if (badge.getPos() != place) badge.setPos(place);
}

void SystemOpenNoticePanel::viewData(std::string_view noticeSystem, std::int64_t gap,
                                     OpenCountdown openType) {
    const auto config = excel::systemOpen.at(noticeSystem);
    // Has to come before the layout is filled, while `description_` still points at the old one;
    // afterwards a description left open in the other layout could no longer be hidden.
    closeDescription();
    find<Image>("NoticeOpen/icon").setUrl(config->iconPath());
    find<Text>("NoticeOpen/gapLv").setText(gap);
    find<Node>("NoticeOpen/lvDec").SetActive(openType == OpenCountdown::Levels);
    find<Node>("NoticeOpen/dayDec").SetActive(openType == OpenCountdown::Days);
    if (config->noticeType == OpenNoticeType::Short)
        fillShortLayout(*config);
    else
        fillPictureLayout(*config);
}

void SystemOpenNoticePanel::fillShortLayout(const SystemOpenRow& config) {
    description_ = find<Node>("NoticeType1");
    description_->find<Image>("icon").setUrl(config.iconPath());
    description_->find<Text>("title").setText(config.title);
    description_->find<Text>("dec").setText(config.systemDec);
    description_->find<Text>("openLv").setText(fmt::format("{}级可开启", config.openLv));
}

void SystemOpenNoticePanel::fillPictureLayout(const SystemOpenRow& config) {
    const std::string folder = "UI/SystemOpen/SystemOpenNotice/";
    description_ = find<Node>("NoticeType2");
    description_->find<Text>("dec").setText(unescapeLineBreaks(config.systemDec));
    description_->find<Image>("nameIcon").setUrl(folder + config.systemNameIcon);
    description_->find<Image>("decIcon").setUrl(folder + config.systemDecIcon);
    description_->find<Image>("viewIcon").setUrl(config.viewIcon);
}

// Before the first `viewData` there is no layout, and a tap does nothing. The event goes out once
// the description is up, and `OpenSystemController` answers it by locking controls again.
void SystemOpenNoticePanel::openDescription() {
    if (!description_) return;
    node().bringToFront();
    description_->SetActive(true);
    EventManager::Notify(events::openSystemGuide, uiPath, node().name());
}

// The event is sent even if nothing was open, as at each `viewData`, so listeners must bear a
// close without an open.
void SystemOpenNoticePanel::closeDescription() {
    hideDescription();
    EventManager::Notify(events::closeSystemGuide, uiPath, node().name());
}

void SystemOpenNoticePanel::hideDescription() {
    if (description_) description_->SetActive(false);
}

} // namespace jade
