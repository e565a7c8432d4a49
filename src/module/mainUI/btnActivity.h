#pragma once

#include "component/UIBase.h"
#include "engine/core/Log.h"

namespace jade {

/// The activity bar.
class btnActivity : public Cell<btnActivity> {
public:
    static constexpr auto uiPath = "UI/Prefab/btnActivity";
    void onInit() { notBuiltYet("btnActivity.onInit"); }
    void changeBtnIcon() { notBuiltYet("btnActivity.changeBtnIcon"); }
    void clearUp() { notBuiltYet("btnActivity.clearUp"); }
};

} // namespace jade
