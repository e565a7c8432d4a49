#pragma once

#include "component/Window.h"

namespace jade {

class UISprite;
struct SkillRow;
struct SystemOpenRow;

/// Celebrates a feature that has opened, or a new skill, and then flies its icon to its place on the main
/// screen. Hiding the window does not stop that.
class SystemOpenPanel : public Window<SystemOpenPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/SystemOpen/SystemOpenPanel";

    /// Each takes over from an earlier one of its kind.
    void viewData(const std::string& newSystem, const SystemOpenRow& config);
    void viewData(std::int64_t skillId, const SkillRow& skillConfig);
    /// Ends whatever is playing, and lets nothing follow from it.
    void cancel();

private:
    void onHide() override;
    void present(bool isSkill, const std::string& iconPath, const std::string& title);
    void removeEffect();
    void timeEnd();
    void iconMoveEnd();
    void hideSkillIcon();
    void skillTimeEnd();
    void flySkillIcon();

    std::string newSystem_, iconPath_, targetPath_;
    std::int64_t skillId_ = 0;
    bool isSkillIconHidden_ = false;
    Ref<UISprite> effect_;
};

} // namespace jade
