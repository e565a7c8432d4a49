#pragma once

#include "component/Window.h"
#include "store/ItemTables.h"

namespace jade {

/// The forge view of the ring window: the ring worn against the next, what the next forge costs, the stars of
/// the tier and the forge button. It never refuses a forge; the server judges it.
class SpecialRingAttr : public Window<SpecialRingAttr> {
public:
    static constexpr auto uiPath = "UI/Prefab/SpecialRing/SpecialRingAttr";

    /// Redraws all of it from the model.
    void updateInfo();
    /// Redraws the two cost lines.
    void updateCost();
    void playEff();
    /// Stops hearing the model, the bag and the forge.
    void clearData();

private:
    void onInit() override;
    void onShow() override;

    void drawCurrent();
    void drawNext();
    /// The icon, quality frame and attributes of one of the two rings; nothing for none.
    void drawRing(Node& part, const std::string& id, const RowPtr<ItemRow>& ring);
    void drawStars();
    void onHelpClick();

    bool isListening_ = false;
    std::string nowId_, nextId_;
    std::string eliteId_, debrisId_;
};

} // namespace jade
