/*
 * Shared ground for the tests of the character window: it enters the world, opens the features and
 * turns short names into full node paths. The helpers for the tabs hand their prefix on to at(),
 * so the window's own name stands in two places only, window and at().
 */
#pragma once

#include "component/Widgets.h"
#include "module/rolePanel/RolePanel.h"
#include "store/Enums.h"
#include "support/InWorld.h"

namespace jade {

/// A warrior in the world with every feature open, and the paths of the character window.
class WithRole : public InWorld {
protected:
    // A fixture that overrides SetUp() has to call this one first, as this one calls InWorld's, or
    // its tests run without a world and with features closed.
    void SetUp() override {
        InWorld::SetUp();
        openAllFeatures();
    }

    static constexpr auto window = "uiLayer/RolePanle(Clone)";
    static std::string at(std::string_view below) {
        return fmt::format("uiLayer/RolePanle(Clone)/{}", below);
    }
    static std::string role(std::string_view below) { return at(fmt::format("RoleView(Clone)/{}", below)); }
    static std::string skills(std::string_view below) {
        return at(fmt::format("SkillPanel(Clone)/{}", below));
    }
    static std::string editor(std::string_view below) {
        return at(fmt::format("SettingSkillPanel(Clone)/{}", below));
    }
    static std::string inside(std::string_view below) {
        return at(fmt::format("RoleInside(Clone)/{}", below));
    }
    static std::string recycle(std::string_view below) {
        return at(fmt::format("RoleRecycle(Clone)/{}", below));
    }
    static std::string samsara(std::string_view below) {
        return at(fmt::format("RebirthPanel(Clone)/goldBody/{}", below));
    }

    void open() {
        RolePanel::openOnHero();
        // One frame lets the window appear before openTab() clicks a toggle in it.
        frame();
    }
    void openTab(std::string_view toggle) {
        open();
        click(at(toggle));
    }
    static EquipSlot worn(std::string id, Area area, int position = 1) {
        return {.id = std::move(id), .bodyId = area, .posId = position};
    }
    // Reading sent() empties it, so a test can take the names or the requests themselves, not one
    // after the other.
    std::vector<std::string> requestNames() {
        std::vector<std::string> names;
        for (const wire::Message& message : sent()) names.emplace_back(message.name());
        return names;
    }
};

} // namespace jade
