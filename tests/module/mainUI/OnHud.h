#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "store/FriendManager.h"
#include "support/OnMap.h"

namespace jade {

inline const std::string hud = "mainUILayer/MainUI(Clone)/";

/// A warrior of level 60 on the map, with the main screen shown.
class OnHud : public OnMap {
protected:
    OnHud() { newcomer.role.lv = 60; }

    /// Slot 1 takes the locked target, slot 2 is aimed, slot 4 is empty, and slot 5 repeats slot 1.
    void fillQuickBar() {
        receive(server::skillQuick{.skill = {{24}, {26}, {22}, {0}, {24}, {0}, {0}, {0}},
                                   .item = {{"item_dhd"}, {""}}});
        frame();
    }
    /// The stack's key is "g" and its first slot.
    static BagGrid stack(std::int64_t index, std::string id, std::int64_t cnt = 1) {
        return {.grid = fmt::format("g{}", index), .id = std::move(id), .index = index, .cnt = cnt};
    }
    void changeBag(std::vector<BagGrid> stacks, std::vector<std::int64_t> emptied = {}) {
        receive(
            server::bagUpdate{.bagEnum = 1, .updateList = std::move(stacks), .delList = std::move(emptied)});
        frame();
    }
    void setHealth(std::int64_t hp) { play(aoi::Attr{heroId(), {{aoi::AttrChangeEnum::hp, hp}}}); }
    float fill(const std::string& path) { return node(path).get<Image>().fillAmount(); }
};

} // namespace jade
