/*
 * Walks through the pages of the character window in one sitting, from role and skills to inner
 * power, rebirth and samsara, and ends with another player's window. Console lines grant the level
 * and the means up front, and the later pages spend them. Each page is reached by clicks from the
 * one before, so the steps can't be reordered freely.
 */
#include "module/rolePanel/RolePanel.h"
#include "module/shop/TradeRoads.h"
#include "tour/Tour.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto window = "uiLayer/RolePanle(Clone)";

// Gives the full path of a node in the character window: at("Skill") is the window's path, a slash
// and Skill.
std::string at(std::string_view below) {
    return fmt::format("{}/{}", window, below);
}

TEST_F(Tour, Character) {
    for (const char* line : {"lv 115", "bindmoney 5000000", "neigong 4000", "yehuo 400000"}) console(line);
    wait(2);
    roads::declineToWear(*this);
    click("**/MainUIFunc(Clone)/left/role");
    settle();
    visit("character-role", window);

    click(at("Skill"));
    settle();
    visit("character-skills", window);
    click(at("SkillPanel(Clone)/btnSetting"));
    settle();
    visit("character-quick-bar", window);

    click(at("Inside"));
    // Four levels, and the experience that is left towards the fifth.
    for (int level = 1; level < 5; ++level) {
        // Pressed four times, for levels 1 to 4, and each press settles before the next.
        click(at("RoleInside(Clone)/InsideLvUp"));
        settle();
    }
    visit("character-inner-power", window);

    click(at("Recycle"));
    click(at("RoleRecycle(Clone)/leftPart/reincarnation"));
    settle();
    roads::declineToWear(*this); // The rebirth asked whether better pieces may go on.
    visit("character-rebirth", window);

    click(at("Return"));
    settle();
    click(at("RebirthPanel(Clone)/goldBody/leftPanel/downPanel/practice"));
    settle();
    visit("character-samsara", window);
    // The character window is closed, and any offer to wear turned down, before the other player
    // is looked up.
    click(at("Close"));
    settle();
    roads::declineToWear(*this);

    Msg::roleExamine("6955f1400000000000c0ff04");
    settle();
    visit("other-player", "uiLayer/OtherPlayerPanel(Clone)");
}

} // namespace
} // namespace jade
