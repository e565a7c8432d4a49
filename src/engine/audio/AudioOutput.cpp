/*
 * Hands out channel numbers and works out from the clock when a clip ends, so that isPlaying()
 * needs no word from a device. A channel is opened, then played on and set in volume as often as
 * needed, then closed; the virtual hooks pass these steps on to a subclass.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/Clock.h"

#include <limits>

namespace jade {

int AudioOutput::openChannel() {
    // The lowest closed slot is used again, so the vector grows only when all channels are open.
    int channel = 0;
    while (channel < std::ssize(channels_) && channels_[channel].isOpen) ++channel;
    if (channel == std::ssize(channels_)) channels_.emplace_back();
    channels_[channel] = {.isOpen = true};
    return channel;
}

void AudioOutput::closeChannel(int channel) {
    stopChannel(channel);
    channels_.at(channel) = {};
}

void AudioOutput::play(int channel, AudioClipPtr clip, bool loop) {
    Channel& state = channels_.at(channel);
    // Stops before the old clip is let go, because a subclass may still be playing from it.
    stopChannel(channel);
    state.clip = clip;
    if (!clip) return;
    // A clip of 3 seconds started at 10 plays until 13.
    state.endsAt =
        loop ? std::numeric_limits<double>::infinity() : Clock::instance().realtime() + clip->length;
    // openChannel() resets the volume to 1 without calling the hook, so this keeps a reused
    // channel from sounding at its former owner's volume.
    setChannelVolume(channel, state.volume);
    startChannel(channel, clip, loop);
    onPlay(*clip);
}

void AudioOutput::setVolume(int channel, float volume) {
    channels_.at(channel).volume = volume;
    setChannelVolume(channel, volume);
}

bool AudioOutput::isPlaying(int channel) const {
    const Channel& state = channels_.at(channel);
    return state.clip && Clock::instance().realtime() < state.endsAt;
}

std::vector<std::string> AudioOutput::audible() const {
    std::vector<std::string> names;
    for (int channel = 0; channel < std::ssize(channels_); ++channel)
        if (isPlaying(channel) && channels_[channel].volume > 0)
            names.push_back(channels_[channel].clip->name);
    return names;
}

} // namespace jade
