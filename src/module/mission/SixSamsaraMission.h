#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The six-path boss floors.
class SixSamsaraMission : public Singleton<SixSamsaraMission> {
public:
    void show() { notBuiltYet("SixSamsaraMission.show"); }
    void enterSixSamsara() { notBuiltYet("SixSamsaraMission.enterSixSamsara"); }
    static void clearSixSamsara() { notBuiltYet("SixSamsaraMission.clearSixSamsara"); }

    std::string npcId;
};

} // namespace jade
