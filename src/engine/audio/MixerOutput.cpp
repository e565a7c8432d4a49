/*
 * Plays through SDL_mixer what AudioOutput keeps the books of. useSoundDevice() opens the device
 * and only then puts a MixerOutput into the context, whose destructor closes it again. Both sides
 * use the same channel numbers, and decoded chunks are cached by clip.
 */
#include "engine/audio/MixerOutput.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

namespace jade {
namespace {

constexpr int samplesPerSecond = 44'100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;

/// The system's sound libraries fill standard error with pages of complaints while they look for a device.
class QuietStandardError {
public:
    // original_ is initialized before this body runs, so it still refers to the real standard
    // error. The redirection holds for the whole process until the destructor undoes it.
    QuietStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        ::dup2(original_, STDERR_FILENO);
        ::close(original_);
    }

private:
    int original_ = ::dup(STDERR_FILENO);
};

bool openDevice() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(samplesPerSecond, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0) return true;
    // Undoes the successful init above, so that Microphone, which asks SDL_WasInit(), doesn't take
    // audio to be running.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Takes over the device that openDevice() opened.
class MixerOutput : public AudioOutput {
public:
    ~MixerOutput() override {
        // Mix_FreeChunk() has to run while the mixer is open; left to the member's own
        // destruction, it would come after Mix_CloseAudio().
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    void startChannel(int channel, const AudioClipPtr& clip, bool loop) override {
        // -1 repeats without end and 0 plays once. A clip that can't be decoded stays silent,
        // though the base class still counts it as playing.
        if (Mix_Chunk* chunk = chunkOf(clip)) Mix_PlayChannel(allocated(channel), chunk, loop ? -1 : 0);
    }
    void stopChannel(int channel) override { Mix_HaltChannel(allocated(channel)); }
    void setChannelVolume(int channel, float volume) override {
        Mix_Volume(allocated(channel), static_cast<int>(volume * MIX_MAX_VOLUME));
    }

    static int allocated(int channel) {
        // An argument of -1 only asks for the number of channels. With 8 allocated, channel 8
        // raises it to 9.
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
        return channel;
    }

    /// The clip in the device's format, kept for as long as the clip lives.
    Mix_Chunk* chunkOf(const AudioClipPtr& clip) {
        // The base class holds on to a channel's clip until the channel is stopped, so a chunk
        // that is being played is not freed here.
        std::erase_if(chunks_, [](const auto& each) { return each.first.expired(); });
        Chunk& chunk = chunks_[clip];
        if (!chunk) {
            SDL_RWops* file = SDL_RWFromConstMem(clip->file.data(), static_cast<int>(clip->file.size()));
            chunk = Chunk(Mix_LoadWAV_RW(file, SDL_TRUE), Mix_FreeChunk);
        }
        return chunk.get();
    }

    // owner_less orders the keys by their control block, which keeps a key's place in the map
    // valid after its clip has expired.
    std::map<std::weak_ptr<const AudioClip>, Chunk, std::owner_less<>> chunks_;
};

} // namespace

bool useSoundDevice(Context& context) {
    if (!openDevice()) {
        Log::warning("no sound device was found; the game plays without sound");
        return false;
    }
    context.emplace<AudioOutput, MixerOutput>();
    return true;
}

} // namespace jade
