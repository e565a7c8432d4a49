#pragma once

#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

/// The siege's application: the date, whether the player's guild has applied, and the tokens that it costs.
class ShobakApplyView : public Window<ShobakApplyView> {
public:
    static constexpr auto uiPath = "UI/Prefab/Shobak/applyView";
    static constexpr std::string_view tokenId = "item_gcl";

    /// Fills the dialog from an application reply. Only the first entry's state counts.
    void changeState(std::int64_t timeStampCur, const std::vector<server::sbkQueryApply::ListEntry>& list);

private:
    void onInit() override;
    void onShow() override;
    void onClose();
    void updateApply();
};

} // namespace jade
