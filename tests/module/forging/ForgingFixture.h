#pragma once

#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/forging/ForgingPanel.h"
#include "module/forging/ForgingPaths.h"
#include "store/Enums.h"
#include "support/InWorld.h"

namespace jade {

/// A warrior of level 40 in the world, whose worn list and bag the test sends.
class WithForging : public InWorld {
protected:
    WithForging() { newcomer.role.lv = 40; }

    static constexpr auto weapon = "equip_1_1_107";     ///< Strengthens to 12, takes 12 levels of spirit.
    static constexpr auto ring = "equip_1_4_66";        ///< Strengthens to 8, takes 6 levels of spirit.
    static constexpr auto plainWeapon = "equip_1_1_40"; ///< Strengthens to 6, takes no spirit.
    static constexpr auto shield = "equip_hudun_3";     ///< Of the furnace.

    static EquipData levels(int strengLv, int stars, int ghostLv = 0) {
        return {.strengLv = strengLv, .ghostLv = ghostLv, .stars = stars};
    }
    static EquipSlot worn(std::string id, Area area, int position = 1, EquipData upgrades = {}) {
        return {.id = std::move(id), .bodyId = area, .posId = position, .equipData = upgrades};
    }
    /// Its key is "g" and its slot.
    static BagGrid carried(int index, std::string id, EquipData upgrades = {}) {
        return {.grid = fmt::format("g{}", index),
                .id = std::move(id),
                .index = index,
                .cnt = 1,
                .equipData = upgrades};
    }

    void wear(std::vector<EquipSlot> pieces) { receive(server::equipList{std::move(pieces)}); }
    void carry(std::vector<BagGrid> stacks) {
        receive(server::bagList{.bagEnum = 1, .list = std::move(stacks)});
    }
    void openForging() {
        ForgingPanel::instance().show();
        frame();
    }
    void selectTab(std::string_view toggle) { click(fmt::format("{}/btnToggle/{}", paths::forging, toggle)); }
    void showBag() { click(paths::picker + "/bagEquip"); }

    /// The ids of the picker's cells, in order.
    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (Node* cell : node(paths::pickerCells).children())
            if (cell->GetActive()) ids.push_back(cell->get<Grid>().data().value().id);
        return ids;
    }
    /// The number of the picked cell, from 1; 0 when none is marked.
    int marked() {
        int number = 0;
        for (Node* cell : node(paths::pickerCells).children()) {
            if (!cell->GetActive()) continue;
            ++number;
            if (cell->find("equipSelMark(Clone)")) return number;
        }
        return 0;
    }
    /// The shown lines of a column of "Attribute" in a tab.
    std::vector<std::string> attributeLines(const std::string& view, std::string_view column) {
        std::vector<std::string> shownLines;
        for (int line = 1; line <= 5; ++line) {
            const std::string path = fmt::format("{}/Attribute/{}/attributeText{}", view, column, line);
            if (shown(path)) shownLines.push_back(text(path));
        }
        return shownLines;
    }
    Color colourOf(const std::string& path) { return node(path).get<Text>().getColor(); }
};

} // namespace jade
