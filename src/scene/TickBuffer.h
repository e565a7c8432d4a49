#pragma once

#include "wire/AoiRecord.h"
#include "wire/RawBlocks.h"

#include <optional>

namespace jade {

/// The ticks of one scene that have come and are still to be played. Numbers that the server skipped are
/// played as empty ticks, but take no room.
class TickBuffer {
public:
    /// Holds the records back until the last part of their tick comes.
    void addPart(RawBlocks records) { pending_.append(std::move(records)); }
    /// Files the parts as one tick. Playing begins when there is a second one.
    void complete(Tick tick);

    /// The next tick to play. None until playing begins.
    std::optional<Tick> nextFrame() const { return nextFrame_; }
    /// The last tick played, or the first one received. None before that.
    std::optional<Tick> frame() const { return frame_; }
    /// The newest tick received.
    Tick totalFrame() const { return totalFrame_; }
    /// Whether nothing older than the newest tick is left.
    bool isAtNewest() const { return nextFrame_ >= totalFrame_; }

    /// Passes over skipped ticks, at most `limit` of them, and says how many.
    Tick skipEmpty(Tick limit);
    /// The records of the next tick, which becomes `frame()`. None when everything has been played.
    std::optional<RawBlocks> takeNext();

private:
    struct Entry {
        Tick tick;
        RawBlocks records;
    };

    RawBlocks pending_;
    std::vector<Entry> frameList_; ///< In the order of their ticks.
    std::size_t played_ = 0;       ///< How many at the front of the list are done with.
    std::optional<Tick> frame_;
    std::optional<Tick> nextFrame_;
    Tick totalFrame_ = 0;
};

} // namespace jade
