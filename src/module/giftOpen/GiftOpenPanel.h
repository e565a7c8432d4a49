#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/giftOpen/GiftOpenItem.h"

namespace jade {

/// The box of a gift from which the player takes one item of a list. The server grants the choice.
class GiftOpenPanel : public Window<GiftOpenPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/giftOpen/GiftOpenPanel";

    /// The gift in use: its stack in the bag, its item and the count that the tips chose.
    struct UseData {
        std::string grid;
        std::string id;
        std::int64_t cnt = 0;
    };

    /// Takes the gift's stack key, its item id and a count; fills the box and shows it.
    static void openGift(const std::string& grid, const std::string& id, std::int64_t cnt);
    /// Takes the choice at this place of the list, from 1, and closes the box.
    void onOpenGift(std::int64_t index);

    std::size_t choiceCount() const { return itemList_.size(); }

private:
    void onInit() override;
    void onHide() override;
    void fill(UseData data);

    std::optional<UseData> useData_;
    CellList<GiftOpenItem> itemList_{TYPE_GIFT_ITEM};
};

} // namespace jade
