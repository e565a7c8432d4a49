#pragma once

#include "component/CellList.h"
#include "component/Window.h"

namespace jade {

class MapItem;
struct TransferRow;

/// The teleporter: the towns, the temples and the hunting grounds that the hero can be sent to. Each place
/// may ask for a level or a number of rebirths, which it shows beside its name.
class TransferNpcPanel : public Window<TransferNpcPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/transferNPC/TransferNPC";
    /// Above the windows, so that entering a map does not close it.
    static constexpr std::optional<UILayer> shownOn = UILayer::topLayer;

    TransferNpcPanel();

    /// The item that pays for the trip, by its stack key and id. Until the window next hides, each trip names
    /// it.
    void setItemData(std::string grid, std::string itemId);
    /// Takes the stack key and the id of the item that pays for the trip, and shows the window.
    static void openWithItem(const std::string& grid, const std::string& itemId);

    /// The name of a place, with what it asks for in red when the hero lacks it.
    static std::string labelOf(const TransferRow& row);
    /// Sends the hero to the place, if the hero meets what it asks for; the toast says why not.
    static bool travel(int key, const TransferRow& row, const std::string& grid, const std::string& itemId);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void bindButton(const std::string& path, int key);
    void choose(int key);

    CellList<MapItem> itemList_;
    std::string grid_, itemId_;
};

} // namespace jade
