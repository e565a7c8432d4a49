#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace jade {

class AudioOutput;

/// Plays one sound at a time, and falls silent when it is destroyed.
class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Starts `clip` from its beginning. Without a clip it only stops what was playing.
    void play();
    void stop();
    /// A muted source plays too.
    bool isPlaying() const;

    float volume() const { return volume_; }
    /// From 0 to 1.
    void setVolume(float volume);
    bool isMute() const { return isMute_; }
    void setMute(bool isMute);

    /// These two take effect at the next play().
    AudioClipPtr clip;
    bool loop = false;

private:
    void applyVolume();

    Ref<AudioOutput> output_;
    int channel_;
    float volume_ = 1;
    bool isMute_ = false;
};

} // namespace jade
