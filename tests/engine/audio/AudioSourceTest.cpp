/*
 * Plays silent clips while the test moves a stepped clock by hand, and checks which sources are
 * audible, once with a driver that swallows sound and once with none. Clip lengths and advances
 * alone decide the outcome, so both drivers must give the same results.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Clock.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The parameter is the system's sound driver: one that discards what it is given, and one that is not there.
class SoundDevice : public testing::TestWithParam<std::string> {
protected:
    // Set in the constructor, so that it is in place before the test body makes its context and
    // opens the device.
    SoundDevice() { setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1); }
    ~SoundDevice() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_P(SoundDevice, SourcesPlayForTheLengthOfTheirClipWithOrWithoutOne) {
    Context context;
    auto& clock = context.emplace<Clock, SteppedClock>();
    EXPECT_EQ(useSoundDevice(context), GetParam() == "dummy");
    const AudioOutput& output = AudioOutput::instance();
    EXPECT_FALSE(AudioClip::fromFile("noise", "RIFF but no sound"));

    AudioSource once;
    once.clip = AudioClip::fromFile("once", silentWav(0.5));
    once.play();
    {
        AudioSource looping;
        looping.clip = AudioClip::fromFile("looping", silentWav(0.1));
        looping.loop = true;
        looping.play();
        // 0.49 s is just short of the 0.5 s clip, while the 0.1 s one has begun again several
        // times. The next 0.02 s make 0.51 s, which ends the first clip alone.
        clock.advance(0.49);
        EXPECT_THAT(output.audible(), ElementsAre("once", "looping"));
        clock.advance(0.02);
        EXPECT_FALSE(once.isPlaying());

        looping.setMute(true);
        EXPECT_TRUE(looping.isPlaying());
        EXPECT_THAT(output.audible(), IsEmpty());
        looping.setMute(false);
    }
    // The looping source was unmuted and still playing when its scope closed, so its destruction
    // alone has to silence it.
    EXPECT_THAT(output.audible(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Audio, SoundDevice, testing::Values("dummy", "absent"));

} // namespace
} // namespace jade
