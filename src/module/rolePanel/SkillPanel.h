#pragma once

#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The skill tab of the character window.
class SkillPanel {
public:
    static void skillQuery(const server::skillQuery&) { notBuiltYet("SkillPanel.skillQuery"); }
};

} // namespace jade
