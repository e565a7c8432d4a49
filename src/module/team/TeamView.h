#pragma once

#include "component/UIBase.h"

namespace jade {

/// What a tab of the team window shows.
class TeamView : public UIBase {
public:
    /// Draws what is known, and asks the server for the present state.
    virtual void onShow() = 0;
};

} // namespace jade
