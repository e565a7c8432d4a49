#pragma once

#include "component/Window.h"

namespace jade {

/// The one-time pack that the server offers for a resource that the player lacks, bought with gold.
class GiftBagPanel : public Window<GiftBagPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/hintPanel/HintPanel";

    /// Shows the offer for that resource; false, and nothing shown, for one that is not on offer.
    bool initUI(const std::string& giftBagId);

private:
    void onInit() override;
    void onBuy();

    std::optional<std::string> giftBagId_;
};

} // namespace jade
