#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The queue of scrolling notices.
class NoticeSystemModel {
public:
    static void clearList() { notBuiltYet("NoticeSystemModel.clearList"); }
};

} // namespace jade
