#pragma once

#include "engine/core/Context.h"

namespace jade {

/// What is known of the timed events.
class ActivityManager : public Singleton<ActivityManager> {
public:
    /// The mine event's exchanges that are left today. Each login asks for them anew.
    static int getKuangdongNum() { return instance().kuangdongNum_; }
    static void setKuangdongNum(int num);

private:
    int kuangdongNum_ = 0;
};

} // namespace jade
