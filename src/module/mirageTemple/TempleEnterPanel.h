#pragma once

#include "module/activityCommonShow/OtherActivityShow.h"

namespace jade {

/// The temple's envoy: when the temple opens, what it is, and the ways into it and to the trade of its
/// tokens.
class TempleEnterPanel : public OtherActivityShow<TempleEnterPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/mirageTemple/TempleEnter";

private:
    void init() override;
    void onConversion();
};

} // namespace jade
