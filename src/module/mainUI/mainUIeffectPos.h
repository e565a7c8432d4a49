#pragma once

#include "component/UIBase.h"
#include "engine/core/Log.h"

namespace jade {

/// The effects over the activity bar's buttons.
class mainUIeffectPos : public Cell<mainUIeffectPos> {
public:
    static constexpr auto uiPath = "UI/Prefab/effect";
    void onInit() { notBuiltYet("mainUIeffectPos.onInit"); }
};

} // namespace jade
