#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window of the month cards.
class MonthCardPanel : public Singleton<MonthCardPanel> {
public:
    void show() { notBuiltYet("MonthCardPanel.show"); }
};

} // namespace jade
