#pragma once

#include "module/activityCommonShow/ActivityShow.h"

namespace jade {

/// The way into the demon invasion.
class DemonIntrudePanel : public ActivityShow<DemonIntrudePanel> {
public:
    std::vector<std::string> awardInfo; ///< The reward ids of the last showing.

private:
    void init() override;
    void onEnterClick() override;
};

} // namespace jade
