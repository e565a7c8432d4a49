/*
 * Gives the refining tests their node paths, sample pieces and readers for the attribute lines. A
 * test prepares worn and carried pieces, opens the window, clicks by path, and compares what the
 * readers collect from the nodes on screen. The readers hold no state, so each call reflects the
 * window as it is then.
 */
#pragma once

#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/forging/ForgingFixture.h"

namespace jade {

namespace paths {
inline const std::string refining = "uiLayer/EquipBaptizePanel(Clone)";
inline const std::string refinePicker = refining + "/equipSelectNode/equipSelect(Clone)";
inline const std::string refineTab = refining + "/EquipBaptize(Clone)";
inline const std::string refineAttr = refineTab + "/equipAttrNode/EquipAttr(Clone)";

// Cells are counted from 1.
inline std::string refinePickerCell(int n) {
    return fmt::format("{}/scrollView/Viewport/#{}", refinePicker, n);
}
} // namespace paths

/// A warrior of level 80 with the refining window at hand.
class WithRefining : public WithForging {
protected:
    // Set in the constructor, which gtest runs before SetUp, so the level is there when the
    // fixtures begin their work.
    WithRefining() { newcomer.role.lv = 80; }

    static constexpr auto helmet = "equip_1_2_1104";    ///< Caps 90/110, 30/65 and attack 35/35.
    static constexpr auto necklace = "equip_1_3_1104";  ///< Caps only its attack, 120/265.
    static constexpr auto topHelmet = "equip_1_2_1112"; ///< Caps also the two critical attributes.

    static EquipData washed(AttrBlock values) { return {.baptize = values}; }
    // The grid name follows from the index: index 4 gives g4. Two stacks with one index would
    // share a name.
    static BagGrid stones(int index, std::string id, int count) {
        return {.grid = fmt::format("g{}", index), .id = std::move(id), .index = index, .cnt = count};
    }

    void openRefining() {
        EquipBaptizePanel::instance().show();
        // One frame passes so that the window is laid out before a test clicks in it.
        frame();
    }
    void showBagPieces() { click(paths::refinePicker + "/bagEquip"); }

    /// The shown base or result lines, as "name value".
    std::vector<std::string> lines(std::string_view group, std::string_view name) {
        std::vector<std::string> shownLines;
        // The two groups name their lines differently, so the prefix must be chosen with the
        // group.
        const std::string_view prefix = group == "baseAttrGroup" ? "baseAtt_" : "changeAtt_";
        // Hidden lines are skipped, so a position in the result need not be the line's number. A
        // necklace gives one entry.
        for (int n = 1; n <= 6; ++n) {
            const std::string line = fmt::format("{}/{}/{}{}", paths::refineAttr, group, prefix, n);
            if (shown(line))
                shownLines.push_back(text(line + "/" + std::string(name)) + text(line + "/attValue"));
        }
        return shownLines;
    }
    std::vector<std::string> baseLines() { return lines("baseAttrGroup", "attName"); }
    std::vector<std::string> resultLines() { return lines("changeAttrGroup", "txtAttName"); }
    /// "up", "down" or "" for each shown result line.
    std::vector<std::string> marks() {
        std::vector<std::string> found;
        for (int n = 1; n <= 6; ++n) {
            const std::string line = fmt::format("{}/changeAttrGroup/changeAtt_{}", paths::refineAttr, n);
            if (!shown(line)) continue;
            // Up is looked at first, and a shown line with neither arrow gives an empty string,
            // which keeps the marks in step with resultLines().
            found.push_back(shown(line + "/baptizeUp") ? "up" : shown(line + "/baptizeDown") ? "down" : "");
        }
        return found;
    }
    // Tests whether an item node exists under the slot, not whether it is visible.
    bool slotHolds() { return find(paths::refineTab + "/gridNode/EquipGrid(Clone)/Grid(Clone)") != nullptr; }
};

} // namespace jade
