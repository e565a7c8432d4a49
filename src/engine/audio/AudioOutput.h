#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Context.h"
#include "engine/core/Signal.h"

#include <vector>

namespace jade {

/// The channels that audio sources play on. This class keeps the books by the client's Clock and makes no
/// sound, which is all that a test or a machine without a sound device needs; MixerOutput makes it heard.
class AudioOutput : public Singleton<AudioOutput> {
public:
    int openChannel();
    void closeChannel(int channel);

    /// Cuts off what the channel was playing. A null clip only does that.
    void play(int channel, AudioClipPtr clip, bool loop);
    void setVolume(int channel, float volume);
    bool isPlaying(int channel) const;

    /// The names of the clips that are playing at a volume above zero.
    std::vector<std::string> audible() const;

    Signal<const AudioClip&> onPlay;

protected:
    virtual void startChannel(int /*channel*/, const AudioClipPtr&, bool /*loop*/) {}
    virtual void stopChannel(int /*channel*/) {}
    virtual void setChannelVolume(int /*channel*/, float /*volume*/) {}

private:
    struct Channel {
        bool isOpen = false;
        AudioClipPtr clip;
        double endsAt = 0;
        float volume = 1;
    };

    std::vector<Channel> channels_;
};

} // namespace jade
