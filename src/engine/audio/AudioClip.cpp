/*
 * Decodes a WAV file once to learn that it can be read and how long it lasts, then drops the
 * samples and keeps the file's own bytes in the clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

namespace jade {

AudioClipPtr AudioClip::fromFile(std::string name, std::string file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &samples, &size)) return nullptr;
    SDL_FreeWAV(samples);

    // One second of 16-bit stereo at 44,100 Hz takes 2 * 2 * 44,100 = 176,400 bytes.
    const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
    if (bytesPerSecond <= 0) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{std::move(name), size / bytesPerSecond, std::move(file)});
}

} // namespace jade
