#pragma once

#include "module/activityCommonShow/ActivityShow.h"

namespace jade {

/// The way into the secret-realm trial, for those reborn often enough.
class DenseEnvironmentTest : public ActivityShow<DenseEnvironmentTest> {
public:
    std::vector<std::string> awardInfo; ///< The reward ids of the last showing.

private:
    void init() override;
    void onEnterClick() override;
};

} // namespace jade
