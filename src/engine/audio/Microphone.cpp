/*
 * Records 16-bit mono through SDL's capture queue and builds the WAV file around the samples by
 * hand. The constructor starts recording, takeWav() takes what has queued up, and the destructor
 * closes the device. A device_ of 0 means that nothing is recorded.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

namespace jade {
namespace {

constexpr std::uint32_t samplesPerSecond = 16'000;
constexpr std::uint32_t bytesPerSample = 2;

// Lowest byte first, whatever the machine's own order: 16,000 is 0x3E80 and gives the four bytes
// 80 3E 00 00.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int index = 0; index < bytes; ++index) text.push_back(static_cast<char>(value >> (8 * index)));
    return text;
}

// The size counts the content alone, not the name or the size itself. Each content here has an
// even length, so no padding byte is needed.
std::string chunk(const std::string& name, const std::string& content) {
    return name + littleEndian(static_cast<std::uint32_t>(content.size()), 4) + content;
}

std::string wavOf(const std::string& samples) {
    constexpr std::uint32_t plainSamples = 1, channels = 1;
    const std::string format = littleEndian(plainSamples, 2) + littleEndian(channels, 2) +
                               littleEndian(samplesPerSecond, 4) +
                               littleEndian(samplesPerSecond * bytesPerSample, 4) +
                               littleEndian(bytesPerSample, 2) + littleEndian(8 * bytesPerSample, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

} // namespace

Microphone::Microphone() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = samplesPerSecond;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 1;
    wanted.samples = 1024;
    // With no callback set, SDL queues the sound for SDL_DequeueAudio(). The last 0 allows no
    // change of format, so the samples match the header that wavOf() writes.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, SDL_FALSE);
}

Microphone::~Microphone() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

std::string Microphone::takeWav(double seconds) {
    // Whole samples are counted first, so that none is split: 0.5 seconds are 8,000 samples or
    // 16,000 bytes.
    const std::uint32_t size = static_cast<std::uint32_t>(seconds * samplesPerSecond) * bytesPerSample;
    // Zero is silence in signed samples, so whatever the queue doesn't fill stays silent.
    std::string samples(size, '\0');
    if (device_ != 0) SDL_DequeueAudio(device_, samples.data(), size);
    return wavOf(samples);
}

} // namespace jade
