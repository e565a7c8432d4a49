#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "wire/Forward.h"

#include <array>
#include <optional>

namespace jade {

class Text;

/// The outfits, by kind: each can be tried on the figure of the role tab, activated with its material, and
/// put on or off once owned; beside them the sum of what all owned outfits grant, and the switch that shows
/// the worn ones to others. It lies over the worn pieces of the role tab, and each of the server's outfit
/// lists opens or redraws it.
class FashionPanel : public Window<FashionPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/fashion/FashionPanel";
    static constexpr int kinds = 3;

    /// Takes the outfits that the player owns, the time left of each, and whether the worn ones are shown.
    void setOutfits(const server::shizhuangQuery& message);

    /// The outfit tried on, for each kind in the order of `FashionType`.
    std::array<std::optional<std::string>, kinds> fittingList;

private:
    struct Owned {
        std::string id;
        std::int64_t seconds = 0; ///< Left, for one that lasts a while.
    };

    void onInit() override;
    void onShow() override;
    void onHide() override;

    void refreshAll();
    void refreshTypes();
    void expand(int type);
    void drawOutfits(int type);
    void fitList();
    void refreshAttributes();
    /// Dresses the figure in what is tried on, else in the worn outfits, else in the worn pieces.
    void refreshModel();
    void onTryOn(const std::string& id);
    void onActivate(const std::string& id);
    void onWear(const std::string& id, bool isWorn);
    void tick();

    const Owned* owned(std::string_view id) const;
    /// Whether an outfit is for the player's sex, or for both.
    static bool fits(std::string_view id);

    std::vector<Owned> list_;
    int state_ = 0;
    std::array<int, kinds> totalTemp_{};
    std::optional<int> expanded_;
    std::optional<std::string> counted_; ///< The outfit whose time runs out on screen.
    Ref<Text> countdownText_;
    std::optional<std::string> activating_; ///< Said to be won once the server lists it.
    RowList types_;
    std::array<RowList, kinds> cells_;
    RowList attrLines_;
};

} // namespace jade
