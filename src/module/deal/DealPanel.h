#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "store/ItemRecord.h"

namespace jade {

/// The window of a trade between two players, beside the bag. The server runs the trade: each change is sent
/// as a request, and shown only when it is echoed.
class DealPanel : public Window<DealPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Deal/DealPanel";

    /// The `flag` of the server's messages.
    enum class Side { Own, Partner };

    /// Asks whether to trade with the player who has invited this one.
    static void dealInvite(const std::string& name);
    /// Opens the bag and this window for a new trade, in place of any that is shown.
    static void dealBegin(const std::string& name);
    /// For the bag: takes the partner, and shows the window with nothing on offer.
    void deal(const std::string& name);
    /// Offers a whole stack of the bag.
    static void clickBagGrid(const ItemPtr& stack);
    /// Cancels the trade, if the window is shown.
    static void onClose();

    // The server's echoes.

    void dealAdd(const BagGrid& itemData, Side side);
    void dealRemove(std::int64_t index, Side side);
    void dealMoney(std::int64_t money, Side side);
    /// A lock shows on its own side only, whereas an unlock clears both.
    void dealLock(bool isLock, Side side);
    void dealSeal(Side side);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onMoneyTyped();
    void checkDistance();
    void showLock(bool isLocked, Side side);

    Node& containerOf(Side side) const;
    CellList<Grid>& slotsOf(Side side) { return side == Side::Own ? ownSlots_ : partnerSlots_; }
    /// Null for a number that is no slot's.
    Grid* slotAt(std::int64_t index, Side side);

    CellList<Grid> ownSlots_{TYPE_GRID}, partnerSlots_{TYPE_GRID};
    /// Of the partner's object on the map; none when it was not in view as the trade began.
    std::optional<std::int64_t> partnerId_;
    bool isLocked_ = false;
};

} // namespace jade
