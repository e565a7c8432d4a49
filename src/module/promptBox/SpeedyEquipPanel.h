#pragma once

#include "component/PooledSlot.h"
#include "component/Window.h"
#include "store/ItemRecord.h"
#include "utils/Countdown.h"

#include <deque>

namespace jade {

/// Offers to wear a better piece, or to use an item that has just arrived, and after a while does so by
/// itself.
class SpeedyEquipPanel : public Window<SpeedyEquipPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/PromptBox/SpeedyEquipPanel";
    static constexpr auto shownOn = UILayer::topLayer;

    /// The upper attack that wearing a piece would gain; 0 when it is no better, or cannot be worn.
    static std::int64_t addRoleAttr(std::string_view equipId);
    /// Queues a stack of the bag if it is worth offering, and shows the prompt for it.
    static void viewNewEquip(const ItemPtr& record);
    /// Looks through the whole bag for better pieces.
    static void checkBagEquip();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    /// False when the record is not worth offering, or its item is waiting already.
    static bool enqueue(const ItemPtr& record);
    void checkView();
    void nextEquipView();
    void display(const ItemRecord& record);
    void showCountdown(std::int64_t secondsLeft);
    void onEquipClick();
    void onClose();
    /// Null when nothing is on offer: the buttons can be pressed while the prompt is hidden.
    ItemPtr takeOffer();
    void wear(const ItemRecord& piece);
    void enableButtons(bool enabled);

    /// The one on show, or waiting for its turn after a piece was worn, comes first.
    std::deque<ItemPtr> newEquips_;
    PooledSlot slot_;
    Countdown countdown_;
    bool checkStop_ = false; ///< Waiting for the server to put a piece on.
};

} // namespace jade
