/*
 * Groundwork for the bag and item tips tests: node paths of the windows, builders for the stacks
 * and worn pieces a server would report, and a fixture that delivers such a report and opens the
 * bag. The list is received before the window is shown, and a frame follows, so slots can be
 * clicked straight after openBag.
 */
#pragma once

#include "module/bag/BagPanel.h"
#include "store/Enums.h"
#include "support/InWorld.h"

namespace jade {

namespace paths {
inline const std::string bag = "uiLayer/BackpackPanel1(Clone)";
inline const std::string warehouse = "uiLayer/BackpackPanel4(Clone)";
inline const std::string recycling = "uiLayer/ReceivePanel(Clone)";
inline const std::string tips = "topLayer/ItemTipsPanel(Clone)/Bg";
inline const std::string question = "uiLayer/msgPanel(Clone)";

inline std::string slotOf(const std::string& window, int index) {
    // The index is the name of a child node, and the tests count slots from 1.
    return fmt::format("{}/slots/Viewport/Content/{}/Grid(Clone)", window, index);
}
} // namespace paths

/// A warrior of level 60 in the world.
class WithBag : public InWorld {
protected:
    WithBag() { newcomer.role.lv = 60; }

    /// Its key is "g" and its slot.
    static BagGrid stack(int index, std::string id, std::int64_t count = 1, bool isBound = false) {
        return {.grid = fmt::format("g{}", index),
                .id = std::move(id),
                .index = index,
                .bind = isBound,
                .cnt = count};
    }
    static EquipSlot piece(std::string id, Area area, int position = 1) {
        return {std::move(id), area, position};
    }

    void openBag(std::vector<BagGrid> stacks, std::vector<server::GroupUse> uses = {}) {
        receive(server::bagList{.bagEnum = 1, .list = std::move(stacks), .groupNum = std::move(uses)});
        BagPanel::instance().show();
        frame();
    }
    void clickSlot(int index) { click(paths::slotOf(paths::bag, index)); }
};

} // namespace jade
