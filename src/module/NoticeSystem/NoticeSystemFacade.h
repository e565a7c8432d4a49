#pragma once

namespace jade {

/// Connects the scrolling notice's queue and banner to their events.
class NoticeSystemFacade {
public:
    static void init();
};

} // namespace jade
