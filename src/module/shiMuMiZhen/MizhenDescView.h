#pragma once

#include "module/activityCommonShow/ActivityShow.h"

namespace jade {

/// What the stone-tomb maze is, and the way into it.
class MizhenDescView : public ActivityShow<MizhenDescView> {
private:
    void init() override;
    void onEnterClick() override;
};

} // namespace jade
