#pragma once

#include "manager/AudioManager.h"

namespace jade {

/// A sound that lasts as long as an action: footsteps, a pick.
class LoopingSound {
public:
    /// Does nothing while it plays.
    void start(std::string_view path) {
        if (!playing_) playing_ = AudioManager::play(path, true);
    }
    void stop() {
        if (playing_) AudioManager::stop(std::exchange(playing_, std::nullopt));
    }

private:
    std::optional<AudioId> playing_;
};

} // namespace jade
