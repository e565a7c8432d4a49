/*
 * Plays two timed sequences in one window, one for a feature and one for a skill. Each `viewData`
 * stores what its later steps need, fills the window through `present` and sets timers; the last
 * steps hide the window and have `MainUI` fly the icon. The timers run on after the window is
 * hidden, so only `cancel` stops a sequence early.
 */
#include "module/systemOpen/SystemOpenPanel.h"

#include "common/SkillTables.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/btnActivity.h"
#include "module/systemOpen/SystemOpenEvents.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr double featureSeconds = 1, flightSeconds = 1;
constexpr double skillSeconds = 2;
/// By then the quick bar has heard of the skill, and has an icon to hide.
constexpr double skillIconDelay = 0.5;

} // namespace

void SystemOpenPanel::viewData(const std::string& newSystem, const SystemOpenRow& config) {
    newSystem_ = newSystem;
    iconPath_ = config.iconPath();
    targetPath_ = config.targetCom.empty() ? config.selfCom : config.targetCom;
    present(false, iconPath_, "");

    // Held until `iconMoveEnd` or `cancel`: one second on show and one in flight make about two
    // seconds.
    UIManager::instance().uiState = UIState::newSystemOpen;
    // An earlier feature's landing would otherwise set the state back to normal in the middle of
    // this celebration.
    Timer::remove({this, &SystemOpenPanel::iconMoveEnd});
    Timer::once({this, &SystemOpenPanel::timeEnd}, featureSeconds);
    Msg::sceneJoystickStop();
    MainUI::instance().openMenu();
    MainUI::instance().activityBtns().compelOpen();
}

void SystemOpenPanel::viewData(std::int64_t skillId, const SkillRow& skillConfig) {
    // Only a flight brings a hidden icon back.
    if (isSkillIconHidden_) flySkillIcon();
    skillId_ = skillId;
    present(true, skillConfig.iconPath(), skillConfig.name);
    Timer::once({this, &SystemOpenPanel::hideSkillIcon}, skillIconDelay);
    Timer::once({this, &SystemOpenPanel::skillTimeEnd}, skillSeconds);
}

// The timers go first, so no step can follow. A hidden skill icon is still flown back, the UI
// state is reset only if it is the one set here, and `openNewSystemGuide` is not sent.
void SystemOpenPanel::cancel() {
    for (const auto step : {&SystemOpenPanel::timeEnd, &SystemOpenPanel::iconMoveEnd,
                            &SystemOpenPanel::hideSkillIcon, &SystemOpenPanel::skillTimeEnd})
        Timer::remove({this, step});
    if (isSkillIconHidden_) flySkillIcon();
    if (UIState& state = UIManager::instance().uiState; state == UIState::newSystemOpen)
        state = UIState::normal;
    if (GetActive()) hide();
}

void SystemOpenPanel::onHide() {
    removeEffect();
}

void SystemOpenPanel::present(bool isSkill, const std::string& iconPath, const std::string& title) {
    AudioManager::playSystem("systemTips");
    find<Node>("systemOpen").SetActive(!isSkill);
    find<Node>("newSkill").SetActive(isSkill);
    find<Image>("gained/icon").setUrl(iconPath);
    find<Text>("gained/title").setText(title);
    removeEffect();
    effect_ = UISprite::playOn(find<Node>("effectNode"), "UI/Effect/10041");
}

void SystemOpenPanel::removeEffect() {
    if (effect_) PoolManager::push(TYPE_UI_SPRITE, *effect_);
    // Cleared so that a second call, such as from `onHide` after `present`, cannot push the same
    // sprite into the pool twice.
    effect_ = nullptr;
}

void SystemOpenPanel::timeEnd() {
    Timer::once({this, &SystemOpenPanel::iconMoveEnd}, flightSeconds);
    hide();
    // The flight is given the icon node of a window that is already hidden, so hiding must not
    // destroy that node.
    MainUI::instance().flyToSystemIcon(find<Node>("gained/icon"), iconPath_, targetPath_);
}

void SystemOpenPanel::iconMoveEnd() {
    // Set before the event, so that a state chosen by a listener is not overwritten.
    UIManager::instance().uiState = UIState::normal;
    EventManager::Notify(events::openNewSystemGuide, newSystem_);
}

void SystemOpenPanel::hideSkillIcon() {
    isSkillIconHidden_ = true;
    MainUI::instance().hideSkillIcon(skillId_);
}

void SystemOpenPanel::skillTimeEnd() {
    hide();
    flySkillIcon();
}

void SystemOpenPanel::flySkillIcon() {
    isSkillIconHidden_ = false;
    MainUI::instance().flyToQuick(find<Node>("gained/icon"), skillId_);
}

} // namespace jade
