#pragma once

#include "module/activityCommonShow/ActivityShow.h"

namespace jade {

/// The way into the treasure snatch of the secret area, on the events' shared entry template.
class SecretAreaDespoil : public ActivityShow<SecretAreaDespoil> {
private:
    void init() override;
    void onEnterClick() override;
};

} // namespace jade
