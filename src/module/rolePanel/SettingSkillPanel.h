#pragma once

#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The editor of the quick bar.
class SettingSkillPanel {
public:
    static void skillQuick(const server::skillQuick&) { notBuiltYet("SettingSkillPanel.skillQuick"); }
};

} // namespace jade
