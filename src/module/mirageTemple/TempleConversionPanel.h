#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "module/activityCommonShow/OtherActivityShow.h"

namespace jade {

/// The trade of temple tokens: what it costs, how many tokens the bag holds, what it gives, the exchanges
/// left today, and the free, double and fourfold buttons. The server checks the tokens and the gold.
class TempleConversionPanel : public OtherActivityShow<TempleConversionPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/mirageTemple/TempleConversion";

    /// The server's count of exchanges left; it may come while the panel is hidden.
    void templeSendInfo(std::int64_t left);

    std::optional<std::int64_t> times; ///< None until the server has said.

private:
    void init() override;
    void onShow() override;
    void onHide() override;
    void showOwned();
    void exchange(int multi) const;

    CellList<Grid> propGrids{TYPE_GRID};
};

} // namespace jade
