/*
 * Holds one channel of AudioOutput from construction to destruction and passes its calls on under
 * that number. Volume and mute are stored apart and meet in applyVolume(), so unmuting brings the
 * former volume back.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace jade {

AudioSource::AudioSource() : output_(AudioOutput::instance()), channel_(output_->openChannel()) {}

AudioSource::~AudioSource() {
    // The output may have been destroyed before this source.
    if (output_) output_->closeChannel(channel_);
}

void AudioSource::play() {
    output_->play(channel_, clip, loop);
}

void AudioSource::stop() {
    output_->play(channel_, nullptr, false);
}

bool AudioSource::isPlaying() const {
    return output_->isPlaying(channel_);
}

void AudioSource::setVolume(float volume) {
    // Written so that NaN, which fails the comparison, becomes 0 like a negative volume.
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
    applyVolume();
}

void AudioSource::setMute(bool isMute) {
    isMute_ = isMute;
    applyVolume();
}

void AudioSource::applyVolume() {
    output_->setVolume(channel_, isMute_ ? 0 : volume_);
}

} // namespace jade
