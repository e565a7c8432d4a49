#pragma once

#include "component/UIBase.h"
#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The banner of a run of kills.
class KillView : public Cell<KillView> {
public:
    static constexpr auto uiPath = "UI/Prefab/chenbatianxia/KillView";
    void play(const server::cbtxKillBroad&) { notBuiltYet("KillView.play"); }
};

} // namespace jade
