/*
 * Sorts completed ticks by number and hands them out one at a time, counting through numbers that
 * never came.
 */
#include "scene/TickBuffer.h"

#include <algorithm>
#include <utility>

namespace jade {

void TickBuffer::complete(Tick tick) {
    if (!frame_)
        frame_ = tick;
    else if (!nextFrame_)
        nextFrame_ = frame_;
    totalFrame_ = tick;

    // Emptied even when the tick is dropped below, or its parts would end up in the next one.
    RawBlocks records = std::exchange(pending_, {});
    if (tick < nextFrame_.value_or(tick)) return; // Its turn has passed.
    frameList_.erase(frameList_.begin(), frameList_.begin() + std::exchange(played_, 0));
    const auto place = std::ranges::lower_bound(frameList_, tick, {}, &Entry::tick);
    if (place != frameList_.end() && place->tick == tick)
        place->records = std::move(records);
    else
        frameList_.insert(place, {tick, std::move(records)});
}

Tick TickBuffer::skipEmpty(Tick limit) {
    if (!nextFrame_ || played_ == frameList_.size()) return 0;
    // With tick 12 next, 15 stored and a limit of 2, it skips 2: tick 14 is next and frame_ is 13.
    const Tick skipped = std::min(frameList_[played_].tick - *nextFrame_, limit);
    if (skipped <= 0) return 0;
    *nextFrame_ += skipped;
    frame_ = *nextFrame_ - 1;
    return skipped;
}

std::optional<RawBlocks> TickBuffer::takeNext() {
    if (!nextFrame_ || played_ == frameList_.size()) return std::nullopt;
    frame_ = (*nextFrame_)++;
    // Empty records mean a tick without news, whereas nullopt means that nothing is left to play.
    if (frameList_[played_].tick != frame_) return RawBlocks();
    return std::move(frameList_[played_++].records);
}

} // namespace jade
