#pragma once

namespace jade {

/// Opens and closes the notice windows, the pop-ups that invite the player into a feature, on their events.
class NoticeWindowFacade {
public:
    static void init();
};

} // namespace jade
